#include "exercisetext.h"

void ExerciseText::setSentences(const QStringList &sentences)
{
    Sentences = sentences;
    SentenceCount = sentences.size();
    SentenceIndex = 0;
    TxtExam.clear();
    SplitLetter();
    SplitWord();
    WordIndex = 0;
}

void ExerciseText::LoadLine()
{
    TxtExam = currentSentence();
    SplitLetter();
    SplitWord();
    WordIndex = 0;
    TxtExamColor();
}

void ExerciseText::SplitLetter()
{
    LetterIndex = 1;
    LineLength = TxtExam.size();
}

void ExerciseText::SplitWord()
{
    m_examWords = QStringList { QString() };
    QString remainder = TxtExam;
    while (!remainder.isEmpty()) {
        const int spacePos = remainder.indexOf(QLatin1Char(' '));
        if (spacePos < 0) {
            m_examWords.append(remainder);
            break;
        }
        m_examWords.append(remainder.left(spacePos));
        remainder = remainder.mid(spacePos + 1);
    }
}

void ExerciseText::TxtExamColor()
{
    ++WordIndex;
}

QString ExerciseText::sentence(int position) const
{
    if (position < 1 || position > SentenceCount)
        return {};
    return Sentences.at(position - 1);
}

QString ExerciseText::ExamLetters(int position) const
{
    const QChar letter = letterAt(position);
    return letter.isNull() ? QString() : QString(letter);
}

QChar ExerciseText::letterAt(int position) const
{
    if (position < 1 || position > LineLength)
        return {};
    return TxtExam.at(position - 1);
}

std::array<QString, ExerciseText::LetterSlots> ExerciseText::ExamLetters() const
{
    std::array<QString, LetterSlots> letters;
    for (int i = 1; i < LetterSlots; ++i)
        letters[i] = ExamLetters(i);
    return letters;
}
