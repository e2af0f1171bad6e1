// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"
#include "typingexercise.h"

#include <QTest>

using Outcome = KeystrokeResult::Outcome;

namespace {

// The same character the exercise expects at a line's end, so tests send exactly what the exercise
// compares against.
const QChar Enter(TypingExercise::Enter);
// Character code 8, the ASCII backspace control character; the rows expect it always to be
// refused.
const QChar Backspace(8);
// The key index lit for Enter; it matches the {19} that lastCharacterAnnouncesTheEnterKey checks.
const int EnterKey = 19;
// Captions shown in place of the space and Enter characters, since a bare space or Enter would
// display as nothing.
const QString SpaceBarCaption = QStringLiteral("مسطرة المسافة");
const QString EnterKeyCaption = QStringLiteral("مفتاح الإدخال");
// Holds a double space after its fourth word; doubleSpaceMovesTheRedWordTwice relies on it.
const QString LessonOneSentenceThree
    = QStringLiteral("شب يب شي سش  سب بس يس بش شب بي سش سب بس يس بست");

// Types text character by character and fails at the first key that is not accepted.
bool typeCorrectly(TypingExercise &exercise, const QString &text)
{
    // Callers wrap this helper in QVERIFY, so a false result fails the test at the line that
    // called it.
    for (const QChar c : text)
        CHECK_COMPARE(exercise.keystroke(c).outcome, Outcome::Accepted);
    return true;
}

// Completes the current line n times with the given key.
bool completeLines(TypingExercise &exercise, int n, QChar key = Enter)
{
    // The line is read afresh on each round, since every completion may load a different line.
    for (int i = 0; i < n; ++i) {
        CHECK_VERIFY(typeCorrectly(exercise, exercise.text().line));
        CHECK_COMPARE(exercise.keystroke(key).outcome, Outcome::LineCompleted);
    }
    return true;
}

// Builds lines such as "كت 1", "كت 2", which all start with the same letters but differ, so the
// line counts can be followed.
QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("كت %1").arg(i + 1);
    return lines;
}

} // namespace

class TestTypingExercise : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Starting lights the first key and finger and sets the caption, but leaves the clock stopped
    // at 00:00.
    void startLightsTheFirstKeyAndFinger()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("لا بد") });
        const TypingGuidance &g = exercise.guidance();
        QCOMPARE(g.keyboard.keyIndexes(), QVector<int> { 40 }); // the lam-alef key
        QCOMPARE(g.fingerDot, int(Finger::LeftIndex));
        QCOMPARE(g.nextLetterCaption, QStringLiteral("ل"));
        // redWord counts words from 1, so the first word is red at the start.
        QCOMPARE(g.redWord, 1);
        QCOMPARE(g.clockText, QStringLiteral("00:00"));
        QVERIFY(!g.clockRunning);
        QCOMPARE(g.errors, 0);
        QCOMPARE(g.completedLines, 0);
    }

    // Both with no exercise and after starting with an empty list, keys are Ignored: no beep, no
    // error and no clock.
    void keysWithoutAnExerciseAreIgnored()
    {
        TypingExercise exercise;
        QCOMPARE(exercise.keystroke(QChar(u'ك')).outcome, Outcome::Ignored);
        exercise.start({});
        const KeystrokeResult result = exercise.keystroke(QChar(u'ك'));
        QCOMPARE(result.outcome, Outcome::Ignored);
        QVERIFY(!result.beep());
        QVERIFY(!exercise.guidance().clockRunning);
        QCOMPARE(exercise.guidance().errors, 0);
    }

    // Even a refused first key starts the clock and counts one error, as the tick then shows
    // 00:01.
    void wrongFirstKeyStartsTheClock()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت") });
        const KeystrokeResult result = exercise.keystroke(QChar(u'ت'));
        QCOMPARE(result.outcome, Outcome::Refused);
        QVERIFY(result.beep());
        QVERIFY(exercise.guidance().clockRunning);
        QCOMPARE(exercise.guidance().errors, 1);
        exercise.clockTick();
        QCOMPARE(exercise.guidance().clockText, QStringLiteral("00:01"));
    }

    // Wrong keys are counted and refused and change nothing else.
    void wrongKeysChangeNothingButTheErrors_data()
    {
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<QChar>("key");
        // Enter is refused anywhere short of the full line. Backspace is refused even at the
        // line's end. A letter past the end is refused, because only Enter or a space completes
        // the line.
        QTest::newRow("Enter at line start") << "" << Enter;
        QTest::newRow("Enter mid-line") << "كت" << Enter;
        QTest::newRow("Backspace mid-line") << "كت" << Backspace;
        QTest::newRow("Backspace at line end") << "كت من" << Backspace;
        QTest::newRow("letter after the line end") << "كت من" << QChar(u'ك');
        QTest::newRow("wrong letter") << "ك" << QChar(u'م');
    }

    void wrongKeysChangeNothingButTheErrors()
    {
        QFETCH(QString, typedFirst);
        QFETCH(QChar, key);
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت من") });
        QVERIFY(typeCorrectly(exercise, typedFirst));
        // A copy is taken, because guidance() hands back a reference whose fields the keystroke
        // would overwrite.
        const TypingGuidance before = exercise.guidance();
        const int letterIndex = exercise.text().letterIndex;

        QCOMPARE(exercise.keystroke(key).outcome, Outcome::Refused);
        const TypingGuidance &after = exercise.guidance();
        QCOMPARE(after.errors, before.errors + 1);
        QCOMPARE(after.typedText, before.typedText);
        QCOMPARE(after.keyboard.keys, before.keyboard.keys);
        QCOMPARE(after.fingerDot, before.fingerDot);
        QCOMPARE(after.nextLetterCaption, before.nextLetterCaption);
        QCOMPARE(after.typedLetterCount, before.typedLetterCount);
        QCOMPARE(after.completedLines, 0);
        QCOMPARE(exercise.text().letterIndex, letterIndex);
    }

    void correctCharacterGuidesToTheNextOne()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كأ بد") });
        QVERIFY(typeCorrectly(exercise, QStringLiteral("ك")));
        // g is a reference to the exercise's live guidance, so the later checks through g see the
        // state after each keystroke without calling guidance() again.
        const TypingGuidance &g = exercise.guidance();
        QCOMPARE(g.typedText, QStringLiteral("ك"));
        QCOMPARE(g.nextLetterCaption, QStringLiteral("أ"));
        // The letter أ lights two keys at once.
        QCOMPARE(g.keyboard.keyIndexes(), (QVector<int> { 13, 34 }));
        // The finger of the lit key (ا's, under the right index finger).
        QCOMPARE(g.fingerDot, int(Finger::RightIndex));
        QCOMPARE(g.typedLetterCount, 1);

        QVERIFY(typeCorrectly(exercise, QStringLiteral("أ")));
        // Before a space only the space bar is lit, with no key bits set, and the left thumb is
        // shown.
        QCOMPARE(g.nextLetterCaption, SpaceBarCaption);
        QVERIFY(g.keyboard.spaceBar);
        QVERIFY(g.keyboard.keys.none());
        QCOMPARE(g.fingerDot, int(Finger::LeftThumb));

        QVERIFY(typeCorrectly(exercise, QStringLiteral(" ")));
        QVERIFY(!g.keyboard.spaceBar);
        // Typing the space moves red to the second word and lights the first key of that word.
        QCOMPARE(g.redWord, 2);
        QCOMPARE(g.keyboard.keyIndexes(), QVector<int> { 49 });
    }

    void lastCharacterAnnouncesTheEnterKey()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت") });
        QVERIFY(typeCorrectly(exercise, QStringLiteral("كت")));
        const TypingGuidance &g = exercise.guidance();
        QCOMPARE(g.nextLetterCaption, EnterKeyCaption);
        // After the last character, Enter is lit under the right little finger and the space bar
        // is not.
        QCOMPARE(g.keyboard.keyIndexes(), QVector<int> { 19 });
        QVERIFY(!g.keyboard.spaceBar);
        QCOMPARE(g.fingerDot, int(Finger::RightLittle));
    }

    // A line may begin with a space (the sentence exercise's second line does); its true last
    // character, not the end of its trimmed text, announces the Enter key.
    void spaceAtLineStartIsTypedAndTheEndFoundAtTheTrueLength()
    {
        // Both variants must treat a leading space as a character to type and find the line's end
        // at its full length.
        for (const TypingVariant &variant :
            { TypingVariant::lesson(), TypingVariant::dictation() }) {
            TypingExercise exercise(variant);
            exercise.start({ QStringLiteral(" كت") });
            QVERIFY(exercise.guidance().keyboard.spaceBar);
            // The caption names the space bar; a bare space would show as nothing.
            QCOMPARE(exercise.guidance().nextLetterCaption, SpaceBarCaption);
            QVERIFY(typeCorrectly(exercise, QStringLiteral(" ك")));
            QCOMPARE(exercise.guidance().nextLetterCaption, QStringLiteral("ت"));
            QVERIFY(typeCorrectly(exercise, QStringLiteral("ت")));
            QCOMPARE(exercise.guidance().nextLetterCaption, EnterKeyCaption);
        }
    }

    void spaceOrEnterCompletesAFullLineWithoutCountingIt_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::newRow("Enter") << Enter;
        QTest::newRow("space") << QChar(u' ');
    }

    // The 5 counted letters include the space inside "كت من", which is also the one counted word.
    // The completing key adds neither a letter nor a word. In a lesson the same line comes back as
    // repeat 2, with letterIndex reset to 1 and the first word red.
    void spaceOrEnterCompletesAFullLineWithoutCountingIt()
    {
        QFETCH(QChar, key);
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت من") });
        QVERIFY(typeCorrectly(exercise, QStringLiteral("كت من")));
        const KeystrokeResult result = exercise.keystroke(key);
        QCOMPARE(result.outcome, Outcome::LineCompleted);
        QVERIFY(result.newLine);
        QVERIFY(!result.inserted());
        const TypingGuidance &g = exercise.guidance();
        QCOMPARE(g.typedLetterCount, 5);
        QCOMPARE(exercise.clock().lettersThisMinute, 5);
        QCOMPARE(exercise.clock().wordsThisMinute, 1);
        QCOMPARE(g.completedLines, 1);
        QCOMPARE(g.typedText, QString());
        QCOMPARE(exercise.repeatCount(), 2);
        QCOMPARE(exercise.text().letterIndex, 1);
        QCOMPARE(g.redWord, 1);
        // Until the refresh, the Enter key and the left little finger stay marked.
        QCOMPARE(g.keyboard.keyIndexes(), QVector<int> { 19 });
        QCOMPARE(g.fingerDot, int(Finger::LeftLittle));
    }

    // After "شب يب شي سش " the red word is the empty entry at index 5, so the caption asks for the
    // space bar. Each space counts as a word, giving 5 words and 13 letters including the second
    // space.
    void doubleSpaceMovesTheRedWordTwice()
    {
        TypingExercise exercise;
        exercise.start({ LessonOneSentenceThree });
        QVERIFY(typeCorrectly(exercise, QStringLiteral("شب يب شي سش ")));
        QCOMPARE(exercise.guidance().redWord, 5);
        QCOMPARE(exercise.text().words().at(5), QString());
        QCOMPARE(exercise.guidance().nextLetterCaption, SpaceBarCaption);
        QVERIFY(typeCorrectly(exercise, QStringLiteral(" ")));
        QCOMPARE(exercise.guidance().redWord, 6);
        QCOMPARE(exercise.clock().wordsThisMinute, 5);
        QCOMPARE(exercise.guidance().typedLetterCount, 13);
    }

    // Before the first key a refresh changes nothing, and the first key of "كت" stays lit.
    void refreshRelightsTheNewLineOnceTheClockRuns()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت"), QStringLiteral("شب") });
        exercise.refreshTick(); // before the first key: nothing to change
        QCOMPARE(exercise.guidance().keyboard.keyIndexes(), QVector<int> { 17 });

        // Right after a completion the clock still reads 00:00, so the Enter guidance is kept.
        QVERIFY(completeLines(exercise, 1));
        exercise.refreshTick();
        // The clock still reads 00:00, so the Enter guidance stays; the caption is refreshed.
        QCOMPARE(exercise.guidance().keyboard.keyIndexes(), QVector<int> { 19 });
        QCOMPARE(exercise.guidance().nextLetterCaption, QStringLiteral("ك"));

        // After one tick the refresh relights the new line's first key and finger.
        exercise.clockTick();
        exercise.refreshTick();
        QCOMPARE(exercise.guidance().keyboard.keyIndexes(), QVector<int> { 17 });
        QCOMPARE(exercise.guidance().fingerDot, int(Finger::RightLittle));

        // Once a letter of the line is typed, the refresh leaves the guidance alone.
        QVERIFY(typeCorrectly(exercise, QStringLiteral("ك")));
        exercise.refreshTick();
        QCOMPARE(exercise.guidance().keyboard.keyIndexes(), QVector<int> { 14 });
    }

    // Each sentence is typed four times, so 8 sentences give 32 lines and 5 give 20.
    void lessonTypesEachSentenceFourTimes_data()
    {
        QTest::addColumn<int>("sentences");
        QTest::addColumn<int>("lines");
        QTest::newRow("eight sentences") << 8 << 32;
        QTest::newRow("five sentences") << 5 << 20;
    }

    void lessonTypesEachSentenceFourTimes()
    {
        QFETCH(int, sentences);
        QFETCH(int, lines);
        TypingExercise exercise;
        exercise.start(numberedLines(sentences));
        // After four completions the lesson moves to the second sentence and repeatCount starts
        // again at 1.
        QVERIFY(completeLines(exercise, 4));
        QCOMPARE(exercise.text().sentenceIndex, 2);
        QCOMPARE(exercise.repeatCount(), 1);

        // With the 4 lines already done, lines - 5 more leave exactly one line, which is typed by
        // hand so its result can be checked.
        QVERIFY(completeLines(exercise, lines - 5));
        QVERIFY(!exercise.guidance().exerciseFinished);
        QVERIFY(typeCorrectly(exercise, exercise.text().line));
        const KeystrokeResult last = exercise.keystroke(Enter);
        QVERIFY(last.exerciseFinished);
        // The final completion reports exerciseFinished and not newLine, and the clock stops.
        QVERIFY(!last.newLine);
        QCOMPARE(exercise.guidance().completedLines, lines);
        QVERIFY(exercise.guidance().exerciseFinished);
        QVERIFY(!exercise.guidance().clockRunning);

        // The finished exercise takes no more keys: it cannot be completed or graded twice.
        QCOMPARE(exercise.keystroke(QChar(u' ')).outcome, Outcome::Ignored);
        QCOMPARE(exercise.keystroke(QChar(u'x')).outcome, Outcome::Ignored);
        QCOMPARE(exercise.guidance().completedLines, lines);
        QCOMPARE(exercise.guidance().errors, 0);
    }

    // The finishing Enter stops the clock, so the tick after it is dropped and the text stays at
    // 00:01.
    void clockStopsAtTheEndOfTheExercise()
    {
        TypingExercise exercise(TypingVariant::dictation());
        exercise.start({ QStringLiteral("ك") });
        QVERIFY(typeCorrectly(exercise, QStringLiteral("ك")));
        exercise.clockTick();
        exercise.keystroke(Enter);
        exercise.clockTick();
        QCOMPARE(exercise.guidance().clockText, QStringLiteral("00:01"));
    }

    // "كت م" is 4 letters, counting the space, and 1 word. These appear as speeds only at the 60th
    // tick.
    void speedsShowTheLastFullMinute()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت من") });
        QVERIFY(typeCorrectly(exercise, QStringLiteral("كت م")));
        for (int i = 0; i < 59; ++i)
            exercise.clockTick();
        QCOMPARE(exercise.guidance().clockText, QStringLiteral("00:59"));
        QCOMPARE(exercise.guidance().lettersPerMinute, 0);
        exercise.clockTick();
        QCOMPARE(exercise.guidance().clockText, QStringLiteral("01:00"));
        QCOMPARE(exercise.guidance().lettersPerMinute, 4);
        QCOMPARE(exercise.guidance().wordsPerMinute, 1);
    }

    // At a change of line both variants show the completion (left little finger, the Enter
    // caption); the pass test alone lights the first key of the line now loaded at once. Once
    // the clock runs, the refresh guides to that letter in full.
    void lineCompletionGuidesToTheLoadedLine_data()
    {
        QTest::addColumn<bool>("passTest");
        QTest::addColumn<int>("completions");
        QTest::addColumn<QVector<int>>("litAtCompletion");
        QTest::addColumn<QString>("firstLetter");
        QTest::addColumn<int>("firstKey");
        QTest::addColumn<int>("firstFinger");

        // Key indexes of the two first letters, as lit for them elsewhere in these tests.
        const int kaf = 17;
        const int teh = 14;
        // In a lesson, 1 completion brings back "كت" and 4 completions load "تك". At completion
        // only Enter is lit either way.
        QTest::newRow("lesson, same line again")
            << false << 1 << QVector<int> { EnterKey } << QStringLiteral("ك") << kaf
            << int(Finger::RightLittle);
        QTest::newRow("lesson, next line") << false << 4 << QVector<int> { EnterKey }
                                           << QStringLiteral("ت") << teh << int(Finger::RightIndex);
        QTest::newRow("pass test, same line again")
            << true << 1 << QVector<int> { kaf } << QStringLiteral("ك") << kaf
            << int(Finger::RightLittle);
        // The line just finished began with another letter: the loaded line's is the one lit.
        QTest::newRow("pass test, next line")
            << true << 4 << QVector<int> { teh } << QStringLiteral("ت") << teh
            << int(Finger::RightIndex);
    }

    void lineCompletionGuidesToTheLoadedLine()
    {
        QFETCH(bool, passTest);
        QFETCH(int, completions);
        QFETCH(QVector<int>, litAtCompletion);
        QFETCH(QString, firstLetter);
        QFETCH(int, firstKey);
        QFETCH(int, firstFinger);

        // The variant alone decides what is lit at completion; the lines and completion counts are
        // the same for both.
        TypingExercise exercise(passTest ? TypingVariant::passTest() : TypingVariant::lesson());
        exercise.start({ QStringLiteral("كت"), QStringLiteral("تك") });
        QVERIFY(completeLines(exercise, completions));
        QCOMPARE(exercise.text().line.left(1), firstLetter);
        const TypingGuidance &g = exercise.guidance();
        // Both variants show the left little finger and the Enter caption at completion; only the
        // lit keys differ.
        QCOMPARE(g.fingerDot, int(Finger::LeftLittle));
        QCOMPARE(g.nextLetterCaption, EnterKeyCaption);
        QCOMPARE(g.keyboard.keyIndexes(), litAtCompletion);
        QVERIFY(!g.keyboard.spaceBar);

        // The clock must have ticked before a refresh guides to the loaded line's first letter,
        // key and finger.
        exercise.clockTick();
        exercise.refreshTick();
        QCOMPARE(g.nextLetterCaption, firstLetter);
        QCOMPARE(g.keyboard.keyIndexes(), QVector<int> { firstKey });
        QCOMPARE(g.fingerDot, firstFinger);
    }

    // Three lines typed four times each make 12 completions. After 11 the third line is current,
    // and its last round is finished with a space.
    void passTestFinishesAfterFourRoundsOfEachLine()
    {
        TypingExercise exercise(TypingVariant::passTest());
        QCOMPARE(exercise.variant().finish, TypingVariant::Finish::FinishPassTest);
        exercise.start({ QStringLiteral("كت"), QStringLiteral("شب"), QStringLiteral("من") });
        QVERIFY(completeLines(exercise, 11));
        QCOMPARE(exercise.text().sentenceIndex, 3);
        QVERIFY(typeCorrectly(exercise, exercise.text().line));
        QVERIFY(exercise.keystroke(QChar(u' ')).exerciseFinished);
        QCOMPARE(exercise.guidance().completedLines, 12);
    }

    // Dictation types every line once and reports the first correct character, once.
    void dictationTypesEachLineOnceAndReportsTheFirstCorrectCharacter()
    {
        TypingExercise exercise(TypingVariant::dictation());
        exercise.start(numberedLines(6));
        // A wrong key is not reported. The first correct key is reported, and the next correct one
        // is not.
        QVERIFY(!exercise.keystroke(QChar(u'x')).firstCorrectCharacter);
        QVERIFY(exercise.keystroke(QChar(u'ك')).firstCorrectCharacter);
        QVERIFY(!exercise.keystroke(QChar(u'ت')).firstCorrectCharacter);
        QVERIFY(typeCorrectly(exercise, QStringLiteral(" 1")));
        // Dictation does not repeat a line: a single Enter moves to the second line, and 6 lines
        // finish after 6 completions.
        QVERIFY(exercise.keystroke(Enter).newLine);
        QCOMPARE(exercise.text().sentenceIndex, 2);
        QVERIFY(completeLines(exercise, 4));
        QVERIFY(typeCorrectly(exercise, exercise.text().line));
        QVERIFY(exercise.keystroke(Enter).exerciseFinished);
        QCOMPARE(exercise.guidance().completedLines, 6);

        // A new exercise reports its own first correct character again.
        exercise.start(numberedLines(1));
        QVERIFY(exercise.keystroke(QChar(u'ك')).firstCorrectCharacter);
    }

    // A character no key types (an ellipsis, a joiner) is taken as typed by the exercise
    // itself, wherever it stands in the line: no error, not counted, and the guidance goes on
    // to the character after it.
    void charactersNoKeyTypesAreSteppedOver_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("captionAfterFirstKey");
        // The ellipsis needs no key, so the keys are the line without it, leaving the two spaces
        // around it to be typed.
        QTest::newRow("inside") << QStringLiteral("كت … من") << QStringLiteral("كت  من")
                                << QStringLiteral("ت");
        QTest::newRow("at the start")
            << QStringLiteral("…كت") << QStringLiteral("كت") << QStringLiteral("ت");
        // U+200D, the zero-width joiner. Two of them trail the line and are stepped over once ك is
        // typed.
        const QChar joiner(0x200D);
        QTest::newRow("at the end, joiners")
            << QStringLiteral("ك") + joiner + joiner << QStringLiteral("ك") << EnterKeyCaption;
    }

    void charactersNoKeyTypesAreSteppedOver()
    {
        QFETCH(QString, line);
        QFETCH(QString, keys);
        QFETCH(QString, captionAfterFirstKey);
        TypingExercise exercise(TypingVariant::dictation());
        exercise.start({ line, QStringLiteral("شب") });
        // A skipped character at the start is already passed over before any key, so the caption
        // is that of the first typed key.
        QCOMPARE(exercise.guidance().nextLetterCaption, QString(keys.at(0)));
        QVERIFY(typeCorrectly(exercise, keys.left(1)));
        QCOMPARE(exercise.guidance().nextLetterCaption, captionAfterFirstKey);
        QVERIFY(typeCorrectly(exercise, keys.mid(1)));
        const TypingGuidance &g = exercise.guidance();
        // The shown text includes the stepped-over characters, while typedLetterCount counts only
        // the keys pressed.
        QCOMPARE(g.typedText, line);
        QCOMPARE(g.nextLetterCaption, EnterKeyCaption);
        QCOMPARE(g.keyboard.keyIndexes(), QVector<int> { EnterKey });
        QCOMPARE(g.errors, 0);
        QCOMPARE(g.typedLetterCount, int(keys.size()));
        QCOMPARE(exercise.keystroke(Enter).outcome, Outcome::LineCompleted);
        // Dictation moves on to the second line after the completion.
        QCOMPARE(exercise.text().sentenceIndex, 2);
    }

    void lessonAndPassTestDoNotReportTheFirstCorrectCharacter()
    {
        for (const TypingVariant &variant :
            { TypingVariant::lesson(), TypingVariant::passTest() }) {
            TypingExercise exercise(variant);
            exercise.start({ QStringLiteral("كت") });
            // Only dictation sets firstCorrectCharacter.
            QVERIFY(!exercise.keystroke(QChar(u'ك')).firstCorrectCharacter);
        }
    }

    void lineEndingInASpaceLeavesNoWordRed()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت ") });
        QVERIFY(typeCorrectly(exercise, QStringLiteral("كت")));
        QCOMPARE(exercise.guidance().nextLetterCaption, SpaceBarCaption);
        QVERIFY(typeCorrectly(exercise, QStringLiteral(" ")));
        // With the trailing space typed, redWord is 0 and no word is red.
        QCOMPARE(exercise.guidance().redWord, 0);
        QCOMPARE(exercise.guidance().nextLetterCaption, EnterKeyCaption);
        // The line is fully typed now, so a further space completes it.
        QCOMPARE(exercise.keystroke(QChar(u' ')).outcome, Outcome::LineCompleted);
    }

    // start() resets errors, completed lines, typed letters, the clock and repeatCount, after an
    // exercise that had one of each.
    void startResetsEverything()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت") });
        exercise.keystroke(QChar(u'x'));
        QVERIFY(completeLines(exercise, 1));
        exercise.clockTick();
        exercise.start({ QStringLiteral("شب") });
        const TypingGuidance &g = exercise.guidance();
        QCOMPARE(g.errors, 0);
        QCOMPARE(g.completedLines, 0);
        QCOMPARE(g.typedLetterCount, 0);
        QCOMPARE(g.clockText, QStringLiteral("00:00"));
        QVERIFY(!g.clockRunning);
        QCOMPARE(exercise.repeatCount(), 1);
    }

    void gradesFromItsOwnCounters()
    {
        TypingExercise exercise;
        exercise.start({ QStringLiteral("كت") });
        exercise.keystroke(QChar(u'x'));
        exercise.keystroke(QChar(u'x'));
        QVERIFY(typeCorrectly(exercise, QStringLiteral("كت")));
        // 2 letters in under half a minute: far below any target.
        const ExerciseGrade dictation = exercise.gradeExercise(ExerciseGrade::DictationTargetSpeed);
        QCOMPARE(dictation.elapsedMinutes, 1);
        QCOMPARE(dictation.score, 1.0 - 0.01 - 1.18);
        QCOMPARE(exercise.gradeExercise(100.0).score, 1.0 - 0.01 - 0.98);
    }

    void scoresThePassTestFromItsOwnCounters()
    {
        TypingExercise exercise(TypingVariant::passTest());
        exercise.start({ QStringLiteral("كت من") });
        for (int i = 0; i < 3; ++i)
            exercise.keystroke(QChar(u'x'));
        QVERIFY(completeLines(exercise, 1));
        for (int i = 0; i < 90; ++i)
            exercise.clockTick();
        // 5 letters in 01:30, which counts as 2 minutes, less 3 / 5 for the errors: 1.9 a minute.
        const PassTestScore score = exercise.scorePassTest(8.0);
        QCOMPARE(score.elapsedMinutes, 2);
        // The 1.9 a minute is reported as a netSpeed of 1, with the fraction dropped.
        QCOMPARE(score.netSpeed, 1);
        QCOMPARE(score.score, 12.5);
    }

    // What was typed in place of each expected character: the right keys, the refused ones
    // with the key pressed, Enter asked for at a line's end, the space that completes a line.
    void keysOfATypedFixtureAreCountedExactly()
    {
        TypingExercise exercise(TypingVariant::dictation());
        exercise.start({ QStringLiteral("كتب شمس"), QStringLiteral("قلم") });
        const QChar space(u' ');
        // Pairs of the key pressed and the outcome it must give, in typing order over both lines.
        const QList<QPair<QChar, Outcome>> keys {
            { QChar(u'ك'), Outcome::Accepted }, { QChar(u'ش'), Outcome::Refused }, // for ت
            { QChar(u'ت'), Outcome::Accepted }, { QChar(u'ب'), Outcome::Accepted },
            { Enter, Outcome::Refused }, // for the space
            { space, Outcome::Accepted }, { QChar(u'ش'), Outcome::Accepted },
            { Backspace, Outcome::Refused }, // for م
            { QChar(u'م'), Outcome::Accepted }, { QChar(u'س'), Outcome::Accepted },
            { QChar(u'ص'), Outcome::Refused }, // for Enter, the line being typed
            { Enter, Outcome::LineCompleted }, { QChar(u'ق'), Outcome::Accepted },
            { QChar(u'ك'), Outcome::Refused }, // for ل
            { QChar(u'ل'), Outcome::Accepted }, { QChar(u'م'), Outcome::Accepted },
            { space, Outcome::LineCompleted }, // completes the line as Enter
        };
        for (const auto &[key, outcome] : keys)
            QCOMPARE(exercise.keystroke(key).outcome, outcome);
        QVERIFY(exercise.guidance().exerciseFinished);

        const AttemptStatistics &counted = exercise.statistics();
        // Every letter of both lines is right once except م, which appears in both lines. Enter is
        // right twice, because the Enter and the space that complete the lines both count as
        // Enter.
        for (const QChar once : QStringLiteral("كتب شسقل"))
            QCOMPARE(counted.right(once), 1);
        QCOMPARE(counted.right(QChar(u'م')), 2);
        QCOMPARE(counted.right(Enter), 2);
        // Each entry holds the expected character, the key pressed and how often, and the
        // comparison requires this exact order.
        const QVector<AttemptStatistics::Count> wrong { { Enter, QChar(u'ص'), 1 },
            { space, Enter, 1 }, { QChar(u'ت'), QChar(u'ش'), 1 }, { QChar(u'ل'), QChar(u'ك'), 1 },
            { QChar(u'م'), Backspace, 1 } };
        QCOMPARE(counted.confusions(), wrong);
        // The counts agree with the exercise's own, which leave Enter out of the letters.
        QCOMPARE(counted.wrongTotal(), exercise.guidance().errors);
        QCOMPARE(counted.rightTotal() - counted.right(Enter), exercise.guidance().typedLetterCount);

        exercise.start({ QStringLiteral("كتب") });
        // start() also clears the statistics.
        QVERIFY(exercise.statistics().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTypingExercise)
#include "tst_typingexercise.moc"
