// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "checks.h"
#include "dictationrecordings.h"
#include "dictationscreen.h"
#include "exercisegrade.h"
#include "fakesoundoutput.h"
#include "keptattempts.h"
#include "keytable.h"
#include "modalanswerer.h"
#include "passagecatalogue.h"
#include "teststage.h"
#include "typingpanel.h"
#include "typingscreenkeys.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// Tests the dictation screen on a TestStage with a FakeSoundOutput. Playing a recording there only
// records which paths were loaded, how often play was called, and the position the test sets; the
// test then calls the screen's watchRecording and countUnfinishedSecond slots itself rather than
// waiting on their timers. init makes a temporary application folder holding two empty recording
// files under media/ and points appState() at it; open sets the passage and speed in appState()
// before the screen is built. Typing goes through TypingScreenKeys, one key for each character.
// Timer3 and Timer4 are only checked for running, never waited on. cleanup deletes the stage
// before the sound output it was given.
class TestDictationScreen : public QObject
{
    Q_OBJECT
private:
    // Replaced in each init, so every test starts with an empty folder of its own.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Owned by the test and deleted in cleanup, after the stage that uses it.
    FakeSoundOutput *m_sound = nullptr;
    TestStage *m_stage = nullptr;
    // Becomes null once the screen is deleted; tests check this after running deferred deletes.
    QPointer<DictationScreen> m_test;

    // The media folder as main.ini names it, in capitals; the folder itself is in small letters.
    void addRecording(const QString &relativePath)
    {
        const QString path = m_folder->filePath(QStringLiteral("media/") + relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // The file is left empty and is closed on leaving scope: it exists, and whether it loads
        // is up to the fake output's loadable flag.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void open(const QVariant &selectedTest, const QString &speed)
    {
        // Both values are set before the screen is built.
        appState().selectedPassage = selectedTest;
        appState().dictationSpeed = speed;
        m_test = new DictationScreen(*m_stage);
        m_stage->present(m_test, Stage::Opening::Instead);
    }

    // Types the characters some key types, one key each, as the trainee does.
    void type(const QString &text) const
    {
        QString keys;
        for (const QChar c : text) {
            // Characters that no key types are skipped, so a line holding them can still be
            // finished, as passage 2 needs.
            if (KeyTable::typesCharacter(c))
                keys += c;
        }
        TypingScreenKeys::type(m_test, keys);
    }
    void pressEnter() const { TypingScreenKeys::pressEnter(m_test); }
    // A key that is not the one expected.
    void typeWrongKey() const { TypingScreenKeys::type(m_test, QStringLiteral("x")); }
    QString text(const char *name) const { return TypingScreenKeys::caption(m_test, name); }
    bool timerRuns(const char *name) const
    {
        // The timer is found by object name and is assumed to exist on the screen.
        return m_test->findChild<QTimer *>(QLatin1String(name))->isActive();
    }

    // Types and enters every line but the last, checking after each Enter that the sentence
    // counter has moved to the next line. The last line is typed but not entered, so the caller
    // can move the clock and then press Enter itself. It returns a bool so callers can wrap it in
    // QVERIFY; a failed CHECK_COMPARE is reported through that result.
    bool typeLinesBeforeTheLast()
    {
        const QStringList lines = m_test->exercise().text().sentences;
        for (int line = 0; line < lines.size() - 1; ++line) {
            type(lines.at(line));
            pressEnter();
            CHECK_COMPARE(text("LblNumberSentence"), QString::number(line + 1));
        }
        type(lines.last());
        return true;
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_sound = new FakeSoundOutput;
        m_stage = new TestStage(m_sound);
        // The folder path needs its trailing slash; the media folder is named in capitals while
        // the folders on disk are in small letters.
        appState().appFolder = m_folder->path() + QLatin1Char('/');
        appState().mediaFolder = QStringLiteral("MEDIA/");
        m_stage->standIn({ ScreenId::Hub });
        m_stage->QWidget::show();
        // One recording for passage 3 at normal speed and one for the exercise at fast speed; each
        // test opens one of them, or a passage without a file.
        addRecording(QStringLiteral("وسط/M3.wav"));
        addRecording(QStringLiteral("سريع1/FExercise.wav"));
    }

    void cleanup()
    {
        // The stage goes first, since it holds the sound output deleted next.
        delete m_stage;
        delete m_sound;
    }

    void opensOnTheFirstLineOfItsText()
    {
        open(3, QStringLiteral("normal"));
        QCOMPARE(m_test->id(), ScreenId::Dictation);
        QCOMPARE(m_test->exercise().text().sentences, PassageCatalogue::Test3());
        // The first line of the text is counted as 1.
        QCOMPARE(m_test->exercise().text().sentenceIndex, 1);
        QCOMPARE(text("Label3"), QStringLiteral("ت"));
        QCOMPARE(text("LblTime"), QStringLiteral("00:00"));
        QCOMPARE(text("MediaPlayer1"), QStringLiteral("00:00"));
        QVERIFY(!timerRuns("Timer3"));
        QVERIFY(!timerRuns("Timer4"));
        // Nothing is loaded until the trainee types a correct character.
        QVERIFY(m_sound->loadedPaths.isEmpty());
        // Key positions are designed in twips, 15 to a pixel, with an offset of 30 and 70 twips. A
        // key designed at x 1500 stands at (1500 + 30) / 15 = 102 pixels, with integer division.
        const QRect design = KeyTable::key(17).twips;
        QCOMPARE(m_test->findChild<QWidget *>(QStringLiteral("ImgTypePress17"))
                     ->mapTo(m_test.data(), QPoint()),
            QPoint((design.x() + 30) / 15, (design.y() + 70) / 15));
    }

    // A wrong first key starts the clock; the recording waits for the first correct character,
    // starts from its beginning, and starts once.
    void recordingStartsWithTheFirstCorrectCharacterOnce()
    {
        open(3, QStringLiteral("normal"));
        // 95.5 seconds is shown as 01:35 and 61.2 as 01:01: the fractions are dropped.
        m_sound->length = 95.5;
        typeWrongKey();
        QCOMPARE(text("LblErrors"), QStringLiteral("1"));
        QVERIFY(TypingScreenKeys::clockRuns(m_test));
        QVERIFY(m_sound->loadedPaths.isEmpty());

        type(QStringLiteral("ت"));
        QCOMPARE(m_sound->loadedPaths,
            QStringList { m_folder->filePath(QStringLiteral("media/وسط/M3.wav")) });
        QVERIFY(m_sound->playing);
        QCOMPARE(m_sound->position, 0.0);
        QCOMPARE(m_test->timeLimit().recordingLength(), 95.5);
        QVERIFY(timerRuns("Timer3"));
        QVERIFY(!timerRuns("Timer4"));

        // Further correct characters neither load nor play the recording again.
        type(QStringLiteral("قع"));
        QCOMPARE(m_sound->plays, 1);
        QCOMPARE(m_sound->loadedPaths.size(), 1);
        m_sound->position = 61.2;
        m_test->watchRecording();
        QCOMPARE(text("MediaPlayer1"), QStringLiteral("01:01 / 01:35"));
    }

    // Without a recording the test has no time limit and runs to its last line.
    void withoutARecordingThereIsNoTimeLimit_data()
    {
        QTest::addColumn<QVariant>("selectedTest");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<bool>("loadable");
        // What the help's place says, naming the file looked for; empty: the help itself.
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("file");
        // Whether a maker (this test's process) is making the recordings into the media folder.
        QTest::addColumn<bool>("beingMade");
        // With no speed chosen the exercise has no recording to look for, so the help text stays
        // as it is. The other rows name a passage whose file is missing, one whose file is missing
        // while the recordings are being made, and one whose file loads nothing.
        QTest::newRow("no speed chosen in the run")
            << QVariant(QStringLiteral("Exercise")) << QString() << true << QString() << QString()
            << false;
        QTest::newRow("no such file")
            << QVariant(4) << QStringLiteral("slow") << true << DictationScreen::RecordingMissing
            << QStringLiteral("media/بطيء/S4.wav") << false;
        QTest::newRow("no such file yet, the recordings being made")
            << QVariant(4) << QStringLiteral("slow") << true << DictationScreen::RecordingBeingMade
            << QStringLiteral("media/بطيء/S4.wav") << true;
        QTest::newRow("a file that is no recording")
            << QVariant(3) << QStringLiteral("normal") << false
            << DictationScreen::RecordingUnplayable << QStringLiteral("media/وسط/M3.wav") << false;
    }

    void withoutARecordingThereIsNoTimeLimit()
    {
        QFETCH(QVariant, selectedTest);
        QFETCH(QString, speed);
        QFETCH(bool, loadable);
        QFETCH(bool, beingMade);
        // When loadable is false the fake output refuses the file that addRecording made.
        m_sound->loadable = loadable;
        if (beingMade)
            QVERIFY(
                DictationRecordings::markBeingMade(m_folder->filePath(QStringLiteral("media"))));
        open(selectedTest, speed);
        // Three correct characters: enough to start a recording if there were one.
        type(m_test->exercise().text().line.left(3));
        QCOMPARE(text("LblErrors"), QStringLiteral("0"));
        QVERIFY(!m_sound->playing);
        QVERIFY(!timerRuns("Timer3"));
        m_test->watchRecording();
        QVERIFY(!timerRuns("Timer4"));
        QCOMPARE(text("MediaPlayer1"), DictationScreen::NoRecordingCaption);
        // No second is counted when no recording sets a limit.
        QCOMPARE(m_test->timeLimit().unfinishedChecks(), 0);

        QFETCH(QString, notice);
        QFETCH(QString, file);
        const QString help = text("Label4");
        if (notice.isEmpty()) {
            QCOMPARE(help, TypingPanel::HelpText);
            return;
        }
        // The notice must begin the help and name the full path of the file looked for.
        QVERIFY2(help.startsWith(notice), qPrintable(help));
        QVERIFY2(help.contains(m_folder->filePath(file)), qPrintable(help));
        QVERIFY2(help.contains(QStringLiteral("بلا وقت محدد")), qPrintable(help));
    }

    // The sentence exercise takes the speed chosen earlier in the run.
    void exerciseIsReadAtTheSpeedChosenBefore()
    {
        open(QStringLiteral("Exercise"), QStringLiteral("fast"));
        QCOMPARE(m_test->exercise().text().sentenceCount, 30);
        type(QStringLiteral("ي"));
        QCOMPARE(m_sound->loadedPaths,
            QStringList { m_folder->filePath(QStringLiteral("media/سريع1/FExercise.wav")) });
        QVERIFY(m_sound->playing);
    }

    // After the recording, five one-second checks with the line unfinished end the test with
    // one message; a second in which the line is typed but not entered is not counted.
    void fiveUnfinishedSecondsAfterTheRecordingEndTheTest()
    {
        open(3, QStringLiteral("normal"));
        // With a length of 40 seconds, the count of unfinished seconds starts only when the
        // position reaches 40, not at 39.
        m_sound->length = 40.0;
        const QString line = m_test->exercise().text().line;
        type(line.left(10));
        m_sound->position = 39.0;
        m_test->watchRecording();
        QVERIFY(!timerRuns("Timer4"));
        m_sound->position = 40.0;
        m_test->watchRecording();
        QVERIFY(timerRuns("Timer4"));
        for (int i = 0; i < 4; ++i)
            m_test->countUnfinishedSecond();
        QCOMPARE(m_test->timeLimit().unfinishedChecks(), 4);

        // Finishing the line without entering it stops Timer4 and leaves the count at 4 rather
        // than raising it.
        type(line.mid(10));
        m_test->countUnfinishedSecond();
        QCOMPARE(m_test->timeLimit().unfinishedChecks(), 4);
        QVERIFY(!timerRuns("Timer4"));
        // Entering the line brings up the next, unfinished one, so watching the recording starts
        // Timer4 again.
        pressEnter();
        m_test->watchRecording();
        QVERIFY(timerRuns("Timer4"));

        // The answerer is made before the step that shows a message, and it collects each message
        // and its title.
        ModalAnswerer answerer;
        // This is the fifth counted second: it ends the test with one message, opens the hub once,
        // and stops the sound.
        m_test->countUnfinishedSecond();
        QCOMPARE(answerer.messages, QStringList { DictationScreen::TimeoutMessage });
        QCOMPARE(answerer.messageTitles, QStringList { QGuiApplication::applicationDisplayName() });
        QCOMPARE(m_stage->opened.count(ScreenId::Hub), 1);
        QCOMPARE(m_stage->current()->id(), ScreenId::Hub);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_test);
        QVERIFY(!m_sound->playing);
    }

    // Passage 2 is finished although its fourth line holds characters no key types; typed
    // without an error and faster than 120 letters a minute it scores 100. Nothing is recorded.
    void perfectPassageScoresOneHundred()
    {
        open(2, QStringLiteral("normal"));
        QVERIFY(typeLinesBeforeTheLast());
        // 95 seconds on the clock keeps the speed above 120 letters a minute for this passage.
        QVERIFY(TypingScreenKeys::tickClock(m_test, 95));
        ModalAnswerer answerer;
        pressEnter();
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY2(answerer.messages.first().startsWith(
                     QStringLiteral("أحسنت ، لقد حصلت على نسبة 100 بالمئة")),
            qPrintable(answerer.messages.first()));
        QCOMPARE(m_stage->current()->id(), ScreenId::Hub);
        QCOMPARE(m_stage->opened.count(ScreenId::Hub), 1);
        // Results are shown only: no trainee file is written.
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
    }

    // Graded against 120 letters a minute, whatever the trainee's own target.
    void gradeIsAgainstOneHundredTwenty()
    {
        appState().targetLettersPerMinute = QStringLiteral("300");
        // No speed is chosen: the grade does not depend on it.
        open(7, QString());
        typeWrongKey();
        QVERIFY(typeLinesBeforeTheLast());
        // 275 letters in 2:30, which counts as 3 minutes: 91.67 a minute, 28.33 points below.
        QVERIFY(TypingScreenKeys::tickClock(m_test, 150));
        ModalAnswerer answerer;
        pressEnter();
        QCOMPARE(text("LblNumberSentence"), QStringLiteral("4"));
        QCOMPARE(answerer.messages,
            QStringList { QStringLiteral("جيد ، لقد حصلت على نسبة 71 بالمئة\nتستطيع الآن "
                                         "الإنتقال إلى المرحلة التالية") });
    }

    // Once graded, the time limit is over: no time-out follows the grade.
    void gradedTestStopsTheTimeLimit()
    {
        open(3, QStringLiteral("normal"));
        QVERIFY(typeLinesBeforeTheLast());
        m_sound->position = m_sound->length;
        m_test->watchRecording();
        QVERIFY(timerRuns("Timer4"));
        // Looked at while the grade is on screen (this timer comes before the answerer's).
        bool watchedDuringGrade = true;
        // The zero-delay timer is queued before the modal grade shows, so it runs inside the
        // grade's event loop. There it records whether either timer still runs.
        QTimer::singleShot(
            0, this, [&] { watchedDuringGrade = timerRuns("Timer3") || timerRuns("Timer4"); });
        ModalAnswerer answerer;
        pressEnter();
        QVERIFY(!watchedDuringGrade);
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(!answerer.messages.contains(DictationScreen::TimeoutMessage));
    }

    void exitDuringPlaybackStopsTheRecording()
    {
        open(3, QStringLiteral("normal"));
        type(QStringLiteral("تقع"));
        QVERIFY(m_sound->playing);
        // Leaving while the recording plays must stop the sound and remove the screen.
        m_test->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current()->id(), ScreenId::Hub);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_test);
        QVERIFY(!m_sound->playing);
    }

    // A registered trainee's passage joins the history graded, with the speed it was read at;
    // a test ended by its time limit joins it without a grade.
    void aFinishedPassageIsKeptWithItsSpeed()
    {
        // Records are kept only once a records folder and a trainee name are set.
        appState().recordsFolder = m_folder->filePath(QStringLiteral("records/"));
        appState().traineeName = QStringLiteral("Ali");
        open(7, QStringLiteral("fast"));
        typeWrongKey();
        QVERIFY(typeLinesBeforeTheLast());
        QVERIFY(TypingScreenKeys::tickClock(m_test, 150));
        ModalAnswerer answerer;
        pressEnter();
        QCOMPARE(answerer.messages.size(), 1);

        const QVector<AttemptHistory::Entry> kept
            = keptAttempts(appState().recordsFolder, QStringLiteral("Ali"));
        QCOMPARE(kept.size(), 1);
        const Attempt &attempt = kept.at(0).attempt;
        QCOMPARE(attempt.kind, Attempt::Kind::Dictation);
        // The item is the passage and the speed joined by a slash. The score of 71 matches the
        // score of the same typing with no speed chosen, since the grade does not depend on speed.
        QCOMPARE(attempt.item, QStringLiteral("7/fast"));
        QCOMPARE(attempt.score, std::optional<double>(71));
        QCOMPARE(attempt.targetSpeed, std::optional<double>(ExerciseGrade::DictationTargetSpeed));
        QCOMPARE(attempt.seconds, 150);
        QCOMPARE(attempt.errors, 1);
        QCOMPARE(attempt.typedLetters, 275);
        QCOMPARE(attempt.keys.wrongTotal(), 1);
    }

    void aTimedOutExerciseIsKeptWithoutAGrade()
    {
        appState().recordsFolder = m_folder->filePath(QStringLiteral("records/"));
        appState().traineeName = QStringLiteral("Ali");
        open(QStringLiteral("Exercise"), QStringLiteral("fast"));
        m_sound->length = 10.0;
        type(m_test->exercise().text().line.left(4));
        m_sound->position = 10.0;
        m_test->watchRecording();
        ModalAnswerer answerer;
        // The loop stops early if the screen is deleted before five counts.
        for (int tick = 0; tick < 5 && m_test; ++tick)
            m_test->countUnfinishedSecond();
        QCOMPARE(answerer.messages, QStringList { DictationScreen::TimeoutMessage });

        const QVector<AttemptHistory::Entry> kept
            = keptAttempts(appState().recordsFolder, QStringLiteral("ali"));
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.at(0).attempt.kind, Attempt::Kind::Exercise);
        // An exercise is kept under its speed alone, with no passage number and no score.
        QCOMPARE(kept.at(0).attempt.item, QStringLiteral("fast"));
        QVERIFY(!kept.at(0).attempt.score);
        QCOMPARE(kept.at(0).attempt.typedLetters, 4);
    }
};

QTEST_MAIN(TestDictationScreen)
#include "tst_dictationscreen.moc"
