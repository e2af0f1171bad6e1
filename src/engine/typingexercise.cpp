#include "typingexercise.h"

#include "fingergroups.h"
#include "keyhighlighter.h"

namespace {

const QString SpaceBarCaption = QStringLiteral("مسطرة المسافة");
const QString EnterKeyCaption = QStringLiteral("مفتاح الإدخال");

} // namespace

TypingExercise::TypingExercise(TypingVariant variant)
    : rules(variant)
{
}

void TypingExercise::start(const QStringList &sentences)
{
    exercise = ExerciseText();
    exercise.setSentences(sentences);
    timer = TypingClock();
    state = TypingGuidance();
    RepeatCount = 1;
    firstCorrectCharacterSeen = false;
    if (sentences.isEmpty())
        return;

    exercise.SentenceIndex = 1;
    exercise.LoadLine();
    lightLetterAt(1);
    PositionHand(exercise.ExamLetter(1));
    // The refresh would show the first letter within half a second; showing it at once spares
    // the trainee a blank caption.
    state.nextLetterCaption = exercise.ExamLetter(1);
    syncCounters();
}

KeystrokeResult TypingExercise::keystroke(QChar k)
{
    KeystrokeResult result;
    if (!isRunning())
        return result;

    // A space after a fully typed line completes it, exactly as Enter does.
    if (k == Space && state.typedText == exercise.currentSentence())
        k = QChar(Enter);

    const QChar expected = exercise.letterAt(exercise.LetterIndex);
    const bool correct = !expected.isNull() && k == expected;
    if (correct) {
        ++state.typedLetterCount;
        state.nextLetterCaption = captionAfter(exercise.LetterIndex);
        if (rules.reportsFirstCorrectCharacter && !firstCorrectCharacterSeen) {
            firstCorrectCharacterSeen = true;
            result.firstCorrectCharacter = true;
        }
        state.keyboard.keys.reset();
    }

    // The clock starts with the first key of the exercise, right or wrong.
    timer.start();

    if (k == Enter && state.typedText == exercise.TxtExam) {
        completeLine(result);
    } else if (correct) {
        acceptCharacter(k);
        result.outcome = KeystrokeResult::Outcome::Accepted;
    } else {
        // Nothing else changes: the lit key, the finger and the caption still show what to type.
        ++state.errors;
        result.outcome = KeystrokeResult::Outcome::Refused;
    }
    syncCounters();
    return result;
}

QString TypingExercise::captionAfter(int position) const
{
    const QString next = exercise.ExamLetter(position + 1);
    if (next == QLatin1String(" "))
        return SpaceBarCaption;
    if (position == exercise.LineLength)
        return EnterKeyCaption;
    return next;
}

void TypingExercise::acceptCharacter(QChar k)
{
    const int position = exercise.LetterIndex;
    if (position == exercise.LineLength) {
        state.keyboard.keys.set(KeyTable::EnterIndex);
        state.fingerDot = static_cast<int>(Finger::RightLittle);
    } else {
        PositionHand(exercise.ExamLetter(position + 1));
    }
    state.keyboard.spaceBar = false;
    // After the last letter there is nothing to light and the Enter key stays lit.
    if (!exercise.letterAt(position + 1).isNull())
        lightLetterAt(position + 1);

    timer.countLetter();
    if (k == Space) {
        timer.countWord();
        exercise.TxtExamColor();
    }
    ++exercise.LetterIndex;
    state.typedText.append(k);
}

void TypingExercise::completeLine(KeystrokeResult &result)
{
    result.outcome = KeystrokeResult::Outcome::LineCompleted;
    state.fingerDot = static_cast<int>(Finger::LeftLittle);
    state.keyboard.keys.set(KeyTable::EnterIndex);
    state.keyboard.spaceBar = false;

    ++RepeatCount;
    ++state.completedLines;

    if (RepeatCount > rules.repetitionsPerLine) {
        if (exercise.SentenceIndex == exercise.SentenceCount) {
            timer.stop();
            state.exerciseFinished = true;
            result.exerciseFinished = true;
            return;
        }
        RepeatCount = 1;
        ++exercise.SentenceIndex;
    }
    exercise.LoadLine();
    state.typedText.clear();
    result.newLine = true;
    if (rules.lightsFirstKeyOfLoadedLine)
        lightLetterAt(1);
}

void TypingExercise::clockTick()
{
    if (!timer.isRunning())
        return;
    timer.tick();
    // The clock text changes only here; formatting it on every key would be wasted work.
    state.clockText = timer.text();
    syncCounters();
}

void TypingExercise::refreshTick()
{
    if (exercise.SentenceIndex == 0 || !state.typedText.isEmpty())
        return;
    state.nextLetterCaption = exercise.ExamLetter(exercise.LetterIndex);
    // Before the first key the exercise start has already lit the first letter.
    if (state.clockText == QLatin1String("00:00"))
        return;
    guideToLineStart();
}

void TypingExercise::guideToLineStart()
{
    state.nextLetterCaption = exercise.ExamLetter(1);
    state.keyboard.keys.reset(KeyTable::EnterIndex);
    lightLetterAt(1);
    PositionHand(exercise.ExamLetter(1));
}

void TypingExercise::lightLetterAt(int position)
{
    const QChar c = exercise.letterAt(position);
    const KeyLighting lighting = KeyHighlighter::LightLetter(
        c.unicode(), exercise.ExamLetter(position), exercise.ExamLetter(position + 1));
    // Lighting a letter replaces the lit keys; the space-bar mark is only ever added here.
    state.keyboard.keys = lighting.keys;
    if (lighting.spaceBar)
        state.keyboard.spaceBar = true;
}

void TypingExercise::PositionHand(const QString &c)
{
    const std::optional<Finger> finger = FingerGroups::fingerFor(c);
    state.fingerDot = finger ? static_cast<int>(*finger) : 0;
}

void TypingExercise::syncCounters()
{
    state.redWord = exercise.WordIndex <= exercise.wordCount() ? exercise.WordIndex : 0;
    state.lettersPerMinute = timer.SpeedLetterPerMin;
    state.wordsPerMinute = timer.SpeedWordPerMin;
    state.clockRunning = timer.isRunning();
}

ExerciseGrade TypingExercise::gradeExercise(double targetSpeed) const
{
    return ExerciseGrade::GradeExercise(
        state.errors, timer.ClockMinutes, timer.ClockSeconds, state.typedLetterCount, targetSpeed);
}

ExerciseGrade TypingExercise::gradeExercise(const QString &traineeTarget) const
{
    return ExerciseGrade::GradeExercise(state.errors, timer.ClockMinutes, timer.ClockSeconds,
        state.typedLetterCount, traineeTarget);
}
