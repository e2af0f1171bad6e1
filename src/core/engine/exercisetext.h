// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <array>

// An exercise (its sentences and the position in them) and its current line, split into letters
// and words. Characters are UTF-16 code units, used exactly as stored: a sentence is never
// trimmed, collapsed or normalized, so every space and every diacritic mark is a letter to type.
class ExerciseText
{
public:
    // The size of the shared letter list: positions 0 to 150, position 0 unused.
    static constexpr int LetterSlots = 151;

    // Makes text the exercise, with no current line yet (sentenceIndex 0).
    void setSentences(const QStringList &text);

    // Makes sentences(sentenceIndex) the current line: splits it, restarts at its first letter
    // and turns its first word red.
    void loadLine();
    void splitLetters();
    void splitWords();
    // Moves the red word on by one.
    void colourNextWord();

    // Sentence at a 1-based position; empty outside 1 to sentenceCount.
    QString sentence(int position) const;
    QString currentSentence() const { return sentence(sentenceIndex); }

    // Letter at a 1-based position of the current line; empty before and after the line, so the
    // look-ahead of the keystroke procedure and the highlighter may read past its end.
    QString letter(int position) const;
    QChar letterAt(int position) const;

    // The current line's letters in the shape of the shared list: position i holds letter i,
    // every other position the empty text.
    std::array<QString, LetterSlots> allLetters() const;

    // The words of the current line, split at single spaces: position i holds word i, position
    // 0 is empty. A run of k spaces makes k - 1 empty words.
    const QStringList &words() const { return m_examWords; }
    int wordCount() const { return m_examWords.size() - 1; }

    QStringList sentences;
    int sentenceCount = 0;
    // 1-based position of the current line in sentences; 0 while no line is loaded.
    int sentenceIndex = 0;
    // The current line, as it is typed.
    QString line;
    int lineLength = 0;
    // 1-based position of the next letter to type; lineLength + 1 once the line is typed.
    int letterIndex = 1;
    // Index of the word shown red; 0 before the line's first word is coloured.
    int wordIndex = 0;

private:
    QStringList m_examWords { QString() };
};
