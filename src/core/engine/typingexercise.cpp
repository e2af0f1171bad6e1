// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingexercise.h"

#include "fingergroups.h"
#include "keyhighlighter.h"
#include "keytable.h"

namespace {

const QString SpaceBarCaption = QStringLiteral("مسطرة المسافة");
const QString EnterKeyCaption = QStringLiteral("مفتاح الإدخال");

} // namespace

TypingExercise::TypingExercise(TypingVariant variant)
    : m_variant(variant)
{
}

void TypingExercise::start(const QStringList &sentences)
{
    m_text = ExerciseText();
    m_text.setSentences(sentences);
    m_clock = TypingClock();
    m_guidance = TypingGuidance();
    m_statistics = AttemptStatistics();
    m_repeatCount = 1;
    m_firstCorrectCharacterSeen = false;
    if (sentences.isEmpty())
        return;

    m_text.sentenceIndex = 1;
    m_text.loadLine();
    lightLetter(1);
    positionHand(m_text.letter(1));
    // The refresh would show the first letter within half a second; showing it at once spares
    // the trainee a blank caption.
    m_guidance.nextLetterCaption = letterCaption(1);
    if (stepOverUntypeable())
        guideToNextLetter();
    syncCounters();
}

KeystrokeResult TypingExercise::keystroke(QChar k)
{
    KeystrokeResult result;
    if (!isRunning())
        return result;

    // A space after a fully typed line completes it, exactly as Enter does.
    if (k == Space && m_guidance.typedText == m_text.currentSentence())
        k = QChar(Enter);

    const QChar expected = m_text.letterAt(m_text.letterIndex);
    const bool correct = !expected.isNull() && k == expected;
    if (correct) {
        ++m_guidance.typedLetterCount;
        m_guidance.nextLetterCaption = captionAfter(m_text.letterIndex);
        if (m_variant.reportsFirstCorrectCharacter && !m_firstCorrectCharacterSeen) {
            m_firstCorrectCharacterSeen = true;
            result.firstCorrectCharacter = true;
        }
        m_guidance.keyboard.keys.reset();
    }

    // The clock starts with the first key of the exercise, right or wrong.
    m_clock.start();

    if (k == Enter && m_guidance.typedText == m_text.line) {
        m_statistics.countRight(QChar(Enter));
        completeLine(result);
    } else if (correct) {
        m_statistics.countRight(k);
        acceptCharacter(k);
        if (stepOverUntypeable())
            guideToNextLetter();
        result.outcome = KeystrokeResult::Outcome::Accepted;
    } else {
        // Nothing else changes: the lit key, the finger and the caption still show what to type.
        ++m_guidance.errors;
        // After the line's last letter the key asked for is Enter.
        const QChar asked = expected.isNull() ? QChar(Enter) : expected;
        if (asked != k)
            m_statistics.countWrong(asked, k);
        result.outcome = KeystrokeResult::Outcome::Refused;
    }
    syncCounters();
    return result;
}

QString TypingExercise::letterCaption(int position) const
{
    // A line may begin with a space (the sentence exercise's second does): the caption names the
    // space bar rather than showing a blank.
    const QString letter = m_text.letter(position);
    return letter == QLatin1String(" ") ? SpaceBarCaption : letter;
}

QString TypingExercise::captionAfter(int position) const
{
    const QString next = m_text.letter(position + 1);
    if (next == QLatin1String(" "))
        return SpaceBarCaption;
    if (position == m_text.lineLength)
        return EnterKeyCaption;
    return next;
}

void TypingExercise::acceptCharacter(QChar k)
{
    const int position = m_text.letterIndex;
    if (position == m_text.lineLength) {
        m_guidance.keyboard.keys.set(KeyTable::EnterIndex);
        m_guidance.fingerDot = static_cast<int>(Finger::RightLittle);
    } else {
        positionHand(m_text.letter(position + 1));
    }
    m_guidance.keyboard.spaceBar = false;
    // After the last letter there is nothing to light and the Enter key stays lit.
    if (!m_text.letterAt(position + 1).isNull())
        lightLetter(position + 1);

    m_clock.countLetter();
    if (k == Space) {
        m_clock.countWord();
        m_text.colourNextWord();
    }
    ++m_text.letterIndex;
    m_guidance.typedText.append(k);
}

void TypingExercise::completeLine(KeystrokeResult &result)
{
    result.outcome = KeystrokeResult::Outcome::LineCompleted;
    m_guidance.fingerDot = static_cast<int>(Finger::LeftLittle);
    m_guidance.keyboard.keys.set(KeyTable::EnterIndex);
    m_guidance.keyboard.spaceBar = false;

    ++m_repeatCount;
    ++m_guidance.completedLines;

    if (m_repeatCount > m_variant.repetitionsPerLine) {
        if (m_text.sentenceIndex == m_text.sentenceCount) {
            m_clock.stop();
            m_guidance.exerciseFinished = true;
            result.exerciseFinished = true;
            return;
        }
        m_repeatCount = 1;
        ++m_text.sentenceIndex;
    }
    m_text.loadLine();
    m_guidance.typedText.clear();
    result.newLine = true;
    if (m_variant.lightsFirstKeyOfLoadedLine)
        lightLetter(1);
    if (stepOverUntypeable())
        guideToNextLetter();
}

bool TypingExercise::stepOverUntypeable()
{
    bool stepped = false;
    while (m_text.letterIndex <= m_text.lineLength) {
        const QChar c = m_text.letterAt(m_text.letterIndex);
        if (KeyTable::typesCharacter(c))
            break;
        // Taken as typed, so that the typed text still matches the line once it is done.
        m_guidance.typedText.append(c);
        ++m_text.letterIndex;
        stepped = true;
    }
    return stepped;
}

void TypingExercise::guideToNextLetter()
{
    const int position = m_text.letterIndex;
    m_guidance.keyboard.spaceBar = false;
    if (position > m_text.lineLength) {
        m_guidance.nextLetterCaption = EnterKeyCaption;
        m_guidance.keyboard.keys.reset();
        m_guidance.keyboard.keys.set(KeyTable::EnterIndex);
        m_guidance.fingerDot = static_cast<int>(Finger::RightLittle);
        return;
    }
    const QString letter = m_text.letter(position);
    m_guidance.nextLetterCaption = letterCaption(position);
    lightLetter(position);
    positionHand(letter);
}

void TypingExercise::clockTick()
{
    if (!m_clock.isRunning())
        return;
    m_clock.tick();
    // The clock text changes only here; formatting it on every key would be wasted work.
    m_guidance.clockText = m_clock.text();
    syncCounters();
}

void TypingExercise::refreshTick()
{
    if (m_text.sentenceIndex == 0 || !m_guidance.typedText.isEmpty())
        return;
    m_guidance.nextLetterCaption = letterCaption(m_text.letterIndex);
    // Before the first key the exercise start has already lit the first letter.
    if (m_guidance.clockText == QLatin1String("00:00"))
        return;
    guideToLineStart();
}

void TypingExercise::guideToLineStart()
{
    m_guidance.nextLetterCaption = letterCaption(1);
    m_guidance.keyboard.keys.reset(KeyTable::EnterIndex);
    lightLetter(1);
    positionHand(m_text.letter(1));
}

void TypingExercise::lightLetter(int position)
{
    const QChar c = m_text.letterAt(position);
    const KeyLighting lighting = KeyHighlighter::lightLetter(
        c.unicode(), m_text.letter(position), m_text.letter(position + 1));
    // Lighting a letter replaces the lit keys; the space-bar mark is only ever added here.
    m_guidance.keyboard.keys = lighting.keys;
    if (lighting.spaceBar)
        m_guidance.keyboard.spaceBar = true;
}

void TypingExercise::positionHand(const QString &c)
{
    const std::optional<Finger> finger = FingerGroups::fingerFor(c);
    m_guidance.fingerDot = finger ? static_cast<int>(*finger) : 0;
}

void TypingExercise::syncCounters()
{
    m_guidance.redWord = m_text.wordIndex <= m_text.wordCount() ? m_text.wordIndex : 0;
    m_guidance.lettersPerMinute = m_clock.lettersPerMinute;
    m_guidance.wordsPerMinute = m_clock.wordsPerMinute;
    m_guidance.clockRunning = m_clock.isRunning();
}

ExerciseGrade TypingExercise::gradeExercise(double targetSpeed) const
{
    return ExerciseGrade::compute(m_guidance.errors, m_clock.minutes, m_clock.seconds,
        m_guidance.typedLetterCount, targetSpeed);
}

PassTestScore TypingExercise::scorePassTest(double targetSpeed) const
{
    return PassTestScore::compute(m_guidance.errors, m_clock.minutes, m_clock.seconds,
        m_guidance.typedLetterCount, targetSpeed);
}
