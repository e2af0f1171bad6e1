// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisetext.h"

void ExerciseText::setSentences(const QStringList &text)
{
    // line is cleared before the splits, so lineLength becomes 0 and words() holds only slot 0;
    // loadLine() must follow once sentenceIndex names a line.
    sentences = text;
    sentenceCount = text.size();
    sentenceIndex = 0;
    line.clear();
    splitLetters();
    splitWords();
    wordIndex = 0;
}

void ExerciseText::loadLine()
{
    // With sentenceIndex 0 or past sentenceCount, the line is empty.
    line = currentSentence();
    splitLetters();
    splitWords();
    wordIndex = 0;
    // wordIndex was just set to 0, so this makes the first word, at index 1, the red one.
    colourNextWord();
}

void ExerciseText::splitLetters()
{
    letterIndex = 1;
    lineLength = line.size();
}

void ExerciseText::splitWords()
{
    // Slot 0 stays empty so that word i sits at index i.
    m_examWords = QStringList { QString() };
    QString remainder = line;
    while (!remainder.isEmpty()) {
        const int spacePos = remainder.indexOf(QLatin1Char(' '));
        if (spacePos < 0) {
            m_examWords.append(remainder);
            break;
        }
        // "ab  c" gives "", "ab", "", "c"; a trailing space adds no empty word, because the loop
        // ends once nothing is left.
        m_examWords.append(remainder.left(spacePos));
        remainder = remainder.mid(spacePos + 1);
    }
}

void ExerciseText::colourNextWord()
{
    ++wordIndex;
}

QString ExerciseText::sentence(int position) const
{
    if (position < 1 || position > sentenceCount)
        return {};
    return sentences.at(position - 1);
}

QString ExerciseText::letter(int position) const
{
    const QChar letter = letterAt(position);
    return letter.isNull() ? QString() : QString(letter);
}

QChar ExerciseText::letterAt(int position) const
{
    if (position < 1 || position > lineLength)
        return {};
    return line.at(position - 1);
}

std::array<QString, ExerciseText::LetterSlots> ExerciseText::allLetters() const
{
    std::array<QString, LetterSlots> letters;
    // Slot 0 stays empty, positions past lineLength get empty text, and letters beyond position
    // 150 have no slot.
    for (int i = 1; i < LetterSlots; ++i)
        letters[i] = letter(i);
    return letters;
}
