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

    // Makes sentences the exercise, with no current line yet (SentenceIndex 0).
    void setSentences(const QStringList &sentences);

    // Makes Sentences(SentenceIndex) the current line: splits it, restarts at its first letter
    // and turns its first word red.
    void LoadLine();
    void SplitLetter();
    void SplitWord();
    // Moves the red word on by one.
    void TxtExamColor();

    // Sentence at a 1-based position; empty outside 1 to SentenceCount.
    QString sentence(int position) const;
    QString currentSentence() const { return sentence(SentenceIndex); }

    // Letter at a 1-based position of the current line; empty before and after the line, so the
    // look-ahead of the keystroke procedure and the highlighter may read past its end.
    QString ExamLetters(int position) const;
    QChar letterAt(int position) const;

    // The current line's letters in the shape of the shared list: position i holds letter i,
    // every other position the empty text.
    std::array<QString, LetterSlots> ExamLetters() const;

    // The words of the current line, split at single spaces: position i holds word i, position
    // 0 is empty. A run of k spaces makes k - 1 empty words.
    const QStringList &ExamWords() const { return m_examWords; }
    int wordCount() const { return m_examWords.size() - 1; }

    QStringList Sentences;
    int SentenceCount = 0;
    // 1-based position of the current line in Sentences; 0 while no line is loaded.
    int SentenceIndex = 0;
    // The current line, as the hidden box TxtExam holds it.
    QString TxtExam;
    int LineLength = 0;
    // 1-based position of the next letter to type; LineLength + 1 once the line is typed.
    int LetterIndex = 1;
    // Index of the word shown red; 0 before the line's first word is coloured.
    int WordIndex = 0;

private:
    QStringList m_examWords { QString() };
};
