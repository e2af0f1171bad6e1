// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "attemptkeeper.h"
#include "checks.h"
#include "echobox.h"
#include "fakesoundoutput.h"
#include "fontsubstitutions.h"
#include "hubscreen.h"
#include "keptattempts.h"
#include "keytable.h"
#include "lessoncatalogue.h"
#include "lessonscreen.h"
#include "lessonscreens.h"
#include "litoverlay.h"
#include "modalanswerer.h"
#include "struckkeymark.h"
#include "teststage.h"
#include "typingscreenkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The screen the lesson returns to; the hub plays this part in the program.
class HubStandIn : public Screen
{
public:
    // Takes the hub's id and an empty title.
    explicit HubStandIn(Stage &stage)
        : Screen(stage, ScreenId::Hub, QString())
    {
    }
    // Counts calls to activate. exitReturnsToTheHub expects two once the lesson has handed back to
    // it.
    void activate() override { ++activations; }
    int activations = 0;
};

} // namespace

class TestLessonScreen : public QObject
{
    Q_OBJECT
private:
    // These helpers act on whichever lesson open() made last.
    void type(const QString &text) const { TypingScreenKeys::type(m_lesson, text); }
    void pressEnter() const { TypingScreenKeys::pressEnter(m_lesson); }
    QWidget *typingBox() const { return TypingScreenKeys::typingBox(m_lesson); }
    QString text(const char *name) const { return TypingScreenKeys::caption(m_lesson, name); }
    // A key press on the window, as the X server gives it.
    void pressKeyThatTypesNothing(Qt::Key key)
    {
        // The window must be active and shown as such before the key is sent. The key then goes to
        // the window handle, so it takes the application's own focus route rather than being
        // delivered to one widget.
        QApplication::setActiveWindow(m_stage);
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        QTest::keyClick(m_stage->windowHandle(), key);
    }

    // Handed to the stage so tests can count the beeps a refused key causes.
    FakeSoundOutput m_sound;
    TestStage *m_stage = nullptr;
    HubStandIn *m_hub = nullptr;
    // A QPointer, so the exit tests can see the lesson destroyed after it hands back.
    QPointer<LessonScreen> m_lesson;

    void open(int lesson, const ScreenRequest &request = {})
    {
        // Set before construction, because the screen takes its lesson number from app state, as
        // keyBeforeTheExerciseStartsIsIgnored also shows.
        appState().selectedLesson = qint16(lesson);
        m_lesson = new LessonScreen(*m_stage, request);
        m_stage->present(m_lesson, Stage::Opening::Over);
    }

    // Types every line of the open exercise four times, after wrongKeys refused keys at its
    // start; the clock reads seconds when the last line is entered.
    bool typeWholeExercise(const QString &wrongKeys, int seconds)
    {
        type(wrongKeys);
        const QStringList sentences = m_lesson->exercise().text().sentences;
        int lines = 0;
        for (const QString &sentence : sentences) {
            for (int repeat = 0; repeat < 4; ++repeat) {
                type(sentence);
                if (++lines == sentences.size() * 4)
                    CHECK_VERIFY(TypingScreenKeys::tickClock(m_lesson, seconds));
                pressEnter();
            }
        }
        return true;
    }

    // A registered trainee, whose records are kept in the stage's folder.
    void signIn()
    {
        appState().traineeName = QStringLiteral("Ali");
        appState().visitorMode = false;
    }

    bool isShown(const QString &name) const
    {
        // Visibility relative to the lesson screen, so the result does not depend on the window
        // itself being shown.
        return m_lesson->findChild<QWidget *>(name)->isVisibleTo(m_lesson);
    }

    // A lit key, fingertip or space-bar mark: shown and drawn.
    bool isLit(const QString &name) const
    {
        // A mark counts as lit only if it is both visible and drawn lit.
        auto *mark = m_lesson->findChild<LitOverlay *>(name);
        return mark->isVisibleTo(m_lesson) && mark->isLit();
    }

    QVector<int> litKeys() const
    {
        QVector<int> lit;
        // Key pictures are named ImgTypePress0 up to KeyCount − 1, one for each index of the key
        // table.
        for (int i = 0; i < KeyTable::KeyCount; ++i) {
            if (isLit(QStringLiteral("ImgTypePress%1").arg(i)))
                lit.append(i);
        }
        return lit;
    }

    int redWord() const
    {
        // Word labels are numbered from 1. The scan stops at the first missing label and returns
        // the first visible word drawn in pure red, or 0 if there is none.
        for (int i = 1;; ++i) {
            auto *label = m_lesson->findChild<QLabel *>(QStringLiteral("LblExam%1").arg(i));
            if (!label)
                return 0;
            if (label->isVisibleTo(m_lesson)
                && label->palette().color(QPalette::WindowText) == QColor(255, 0, 0))
                return i;
        }
    }

private Q_SLOTS:
    // The faces the program runs with, so that rows are measured as the trainee sees them.
    void initTestCase() { FontSubstitutions::install(); }

    void init()
    {
        // The fake sound output goes to the stage, so beeps are counted instead of played.
        m_stage = new TestStage(&m_sound);
        m_stage->targetSpeedAccepted();
        m_hub = new HubStandIn(*m_stage);
        m_stage->present(m_hub, Stage::Opening::Instead);
        // Calls QWidget's show directly, skipping any version that TestStage may declare.
        m_stage->QWidget::show();
    }

    void cleanup() { delete m_stage; }

    void opensWithCountersAtZero()
    {
        open(1);
        for (const char *counter :
            { "LblErrors", "LblNumberSentence", "LblSpeedLetterPerMin", "LblSpeedWordPerMin" })
            QCOMPARE(text(counter), QStringLiteral("0"));
        QCOMPARE(text("LblTime"), QStringLiteral("00:00"));
        // Label3 names the character asked for first, the key table's picture 17 is lit, and
        // fingertip 10 marks the finger to use.
        QCOMPARE(text("Label3"), QStringLiteral("ك"));
        QCOMPARE(litKeys(), QVector<int> { 17 });
        QVERIFY(isLit(QStringLiteral("ShpHand10")));
        // The first word is the one drawn in red.
        QCOMPARE(redWord(), 1);
        QCOMPARE(m_stage->focusWidget(), typingBox());
        QVERIFY(!typingBox()->testAttribute(Qt::WA_InputMethodEnabled));
    }

    void typingTheFirstWordsOfLessonOne()
    {
        open(1);
        const int beepsBefore = m_sound.beeps;
        // The wrong key in the middle is refused and beeps once, and the echo shows only the
        // accepted characters. typedLetterCount is 6: four letters, the space and ش, with the
        // refused x not counted.
        type(QStringLiteral("كمنت"));
        type(QStringLiteral("x")); // wrong key
        type(QStringLiteral(" ش"));
        QCOMPARE(text("LblErrors"), QStringLiteral("1"));
        QCOMPARE(m_sound.beeps, beepsBefore + 1);
        QCOMPARE(m_lesson->findChild<EchoBox *>(QStringLiteral("Text2"))->text(),
            QStringLiteral("كمنت ش"));
        QCOMPARE(redWord(), 2);
        // Label3, the lit key and the fingertip move on to the next character asked for.
        QCOMPARE(text("Label3"), QStringLiteral("س"));
        QCOMPARE(litKeys(), QVector<int> { 47 });
        QVERIFY(isLit(QStringLiteral("ShpHand2")));
        QCOMPARE(m_lesson->exercise().guidance().typedLetterCount, 6);
    }

    void aWrongKeyIsShownForAMomentBesideTheLitOne()
    {
        open(1);
        type(QStringLiteral("ك"));
        type(QStringLiteral("ش")); // م is asked for
        const auto *struck = m_lesson->findChild<StruckKeyMark *>(QStringLiteral("ImgStruckKey"));
        // Shows the key that was wrongly pressed, while the lit key stays on the character still
        // asked for.
        QCOMPARE(struck->shownKey(), KeyTable::keyIndexFor(u'ش'));
        QCOMPARE(litKeys(), QVector<int> { KeyTable::keyIndexFor(u'م') });
        // Clears by itself within four times ShownFor milliseconds. A shown key of −1 means none.
        QTRY_COMPARE_WITH_TIMEOUT(struck->shownKey(), -1, StruckKeyMark::ShownFor * 4);
        // A character no key of the table types shows none.
        type(QStringLiteral("x"));
        QCOMPARE(struck->shownKey(), -1);
    }

    void lineEndLightsEnterAndCompletes()
    {
        open(1);
        const QString line = LessonCatalogue::sentences(1).first();
        type(line);
        // At the end of a line, the asked-for key is Enter.
        QCOMPARE(text("Label3"), QStringLiteral("مفتاح الإدخال"));
        QCOMPARE(litKeys(), QVector<int> { KeyTable::EnterIndex });
        QVERIFY(isLit(QStringLiteral("ShpHand10")));
        pressEnter();
        // Enter counts the line, clears the echo, puts the red mark back on the first word and
        // leaves the error count at 0.
        QCOMPARE(text("LblNumberSentence"), QStringLiteral("1"));
        QVERIFY(m_lesson->findChild<EchoBox *>(QStringLiteral("Text2"))->text().isEmpty());
        QCOMPARE(redWord(), 1);
        QCOMPARE(text("LblErrors"), QStringLiteral("0"));
    }

    void shiftedCharacterLightsItsShiftKey()
    {
        open(11); // digits and brackets: its first line opens with "("
        QCOMPARE(LessonCatalogue::sentences(11).first().left(1), QStringLiteral("("));
        // A shifted character lights its own key and the right Shift key, and no fingertip is lit.
        QCOMPARE(litKeys(), (QVector<int> { 10, KeyTable::RightShiftIndex }));
        for (int finger = 1; finger <= 10; ++finger)
            QVERIFY(!isLit(QStringLiteral("ShpHand%1").arg(finger)));
    }

    void wordSizeFollowsTheLesson_data()
    {
        // The diacritics lesson draws its words at 18 points; the other two lessons draw them at
        // 12.
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("lesson 1") << 1 << 12;
        QTest::newRow("diacritics lesson") << 12 << 18;
        QTest::newRow("lesson 14") << 14 << 12;
    }

    void wordSizeFollowsTheLesson()
    {
        QFETCH(int, lesson);
        QFETCH(int, pointSize);
        open(lesson);
        auto *first = m_lesson->findChild<QLabel *>(QStringLiteral("LblExam1"));
        QCOMPARE(first->font().pointSize(), pointSize);
        // A word of a lone vowel mark still shows, and takes room in the row.
        QVERIFY(first->width() > 5);
        auto *second = m_lesson->findChild<QLabel *>(QStringLiteral("LblExam2"));
        // The row runs right to left, so the second word sits wholly to the left of the first.
        QVERIFY(second->geometry().right() < first->geometry().left());
    }

    // A click anywhere on the screen must leave the keys with the exercise: the next key typed,
    // through the window as the keyboard delivers it, is taken in.
    void clickThenTypeKeepsTheKeys_data()
    {
        // FrmArabicLesson is the screen's own object name, so clicking it clicks the bare screen.
        QTest::addColumn<QString>("clicked");
        for (const char *name :
            { "ArabicKeyboard", "ImgTypePress17", "LblExam1", "Text2", "LblErrors", "LblTime",
                "Label3", "Label4", "ImgHands", "ShpHand10", "FrmArabicLesson" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void clickThenTypeKeepsTheKeys()
    {
        QFETCH(QString, clicked);
        open(1);
        QApplication::setActiveWindow(m_stage);
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        // findChild searches only children, so the screen itself has to be picked out by its own
        // name.
        QWidget *target = clicked == m_lesson->objectName()
            ? m_lesson.data()
            : m_lesson->findChild<QWidget *>(clicked);
        QVERIFY(target);
        // The bare background lies left of the word row's frame.
        const QPoint at = target == m_lesson ? QPoint(10, 10) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);

        // The key code is built from the character and is sent with its text to the window, as a
        // real keyboard would deliver it.
        QTest::sendKeyEvent(QTest::Click, m_stage->windowHandle(), Qt::Key(u'ك'),
            QStringLiteral("ك"), Qt::NoModifier);
        // The click must have left focus in the typing box, the letter must be taken, and no error
        // must be counted.
        QCOMPARE(QApplication::focusWidget(), typingBox());
        QCOMPARE(
            m_lesson->findChild<EchoBox *>(QStringLiteral("Text2"))->text(), QStringLiteral("ك"));
        QCOMPARE(text("LblErrors"), QStringLiteral("0"));
    }

    void windowComingBackGivesTheKeysBack()
    {
        open(1);
        QApplication::setActiveWindow(m_stage);
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        // Another top-level window takes activation. The lesson is clicked while inactive, then
        // its window comes back and must return the keys to the typing box.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTest::mouseClick(m_lesson, Qt::LeftButton, {}, QPoint(10, 10));
        QApplication::setActiveWindow(m_stage);
        QVERIFY(QTest::qWaitForWindowActive(m_stage));
        QCOMPARE(QApplication::focusWidget(), typingBox());
    }

    void keyPicturesSitOnTheirKeysOnce()
    {
        open(1);
        // Positions are designed in twips, at 15 per pixel. The picture sits 30 twips right and 70
        // twips down from its key, with integer division. A key at (1500, 3000) gives (1530 / 15,
        // 3070 / 15) = (102, 204).
        const QRect design = KeyTable::key(17).twips;
        const QPoint expected((design.x() + 30) / 15, (design.y() + 70) / 15);
        auto *picture = m_lesson->findChild<QWidget *>(QStringLiteral("ImgTypePress17"));
        QCOMPARE(picture->mapTo(m_lesson.data(), QPoint()), expected);

        // Coming back to the screen keeps the trainee's work and the pictures' places.
        type(QStringLiteral("كم"));
        // A second activation must move no picture a second time and must keep the typed text.
        m_lesson->activate();
        QCOMPARE(picture->mapTo(m_lesson.data(), QPoint()), expected);
        QCOMPARE(
            m_lesson->findChild<EchoBox *>(QStringLiteral("Text2"))->text(), QStringLiteral("كم"));
    }

    void keyBeforeTheExerciseStartsIsIgnored()
    {
        appState().selectedLesson = 1;
        // Built on the stack and never presented, so no exercise has started. The object is
        // destroyed when the test returns.
        LessonScreen lesson(*m_stage);
        auto *box = lesson.findChild<QWidget *>(QStringLiteral("TxtType"));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(u'ك'), QStringLiteral("ك"), Qt::NoModifier);
        QCOMPARE(
            lesson.findChild<QLabel *>(QStringLiteral("LblErrors"))->text(), QStringLiteral("0"));
        QVERIFY(lesson.findChild<EchoBox *>(QStringLiteral("Text2"))->text().isEmpty());
        // Nothing was taken: no error, no echo, still on the first sentence.
        QCOMPARE(lesson.exercise().text().sentenceIndex, 0);
    }

    void passTestCanBeAskedForAtAnyTime()
    {
        open(2);
        type(LessonCatalogue::sentences(2).first().left(3));
        // Created after the typing, so only the three requests below are counted.
        QSignalSpy asked(m_lesson.data(), &LessonScreen::passTestRequested);
        m_lesson->findChild<QAbstractButton *>(QStringLiteral("ImgTestPassClick"))->click();
        auto *caption = m_lesson->findChild<QLabel *>(QStringLiteral("Label20"));
        // Clicking the caption of the pass-test button asks for the test as the button does.
        QTest::mouseClick(caption, Qt::LeftButton, {}, caption->rect().center());
        // Without a mouse: F9, which types nothing, from the typing box.
        pressKeyThatTypesNothing(Qt::Key_F9);
        // Each of the three ways asks once, and none counts as a typing error.
        QCOMPARE(asked.count(), 3);
        QCOMPARE(text("LblErrors"), QStringLiteral("0"));
    }

    void exitReturnsToTheHub_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("the drawn exit") << false;
        QTest::newRow("F10") << true;
    }
    void exitReturnsToTheHub()
    {
        QFETCH(bool, byKey);
        open(1);
        type(QStringLiteral("كمن"));
        if (byKey)
            pressKeyThatTypesNothing(Qt::Key_F10);
        else
            m_lesson->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current(), m_hub);
        // The hub was activated twice in all, counting the activation when the lesson handed back.
        QCOMPARE(m_hub->activations, 2);
        // Delivers pending deferred deletions, so the lesson must have been scheduled for deletion
        // when it left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_lesson.isNull());
    }

    void wholeLessonIsGradedThenBackToTheHub()
    {
        open(13); // five sentences, twenty lines
        // The clock does not run before the first key.
        QVERIFY(!TypingScreenKeys::clockRuns(m_lesson));
        const QStringList sentences = LessonCatalogue::sentences(13);
        int lines = 0;
        // Collects the text of the message boxes shown while it exists, as answerer.messages.
        ModalAnswerer answerer;
        for (const QString &sentence : sentences) {
            for (int repeat = 0; repeat < 4; ++repeat) {
                type(sentence);
                // 936 letters without an error in 10:30, which counts as eleven minutes: 85
                // letters a minute, 35 below the target.
                if (++lines == 20)
                    QVERIFY(TypingScreenKeys::tickClock(m_lesson, 10 * 60 + 30));
                pressEnter();
            }
        }
        // A single message carries the grade. The lesson then hands back to the hub.
        QCOMPARE(answerer.messages,
            QStringList { QStringLiteral("جيد ، لقد حصلت على نسبة 65 بالمئة\nتستطيع الآن "
                                         "الإنتقال إلى المرحلة التالية") });
        QCOMPARE(m_stage->current(), m_hub);
    }

    void hubOpensTheLessonAndGetsItBack()
    {
        LessonScreens::enterInto(m_stage->directory());
        appState().visitorMode = true;
        auto *hub = new HubScreen(*m_stage);
        m_stage->present(hub, Stage::Opening::Instead);
        hub->findChild<QAbstractButton *>(QStringLiteral("ImgLessons3"))->click();
        auto *lesson = qobject_cast<LessonScreen *>(m_stage->current());
        QVERIFY(lesson);
        // The button sets the selected lesson, and the lesson opened carries that lesson's
        // sentences.
        QCOMPARE(appState().selectedLesson, qint16(3));
        QCOMPARE(lesson->exercise().text().sentences, LessonCatalogue::sentences(3));
        lesson->findChild<QAbstractButton *>(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current(), hub);
    }

    // The finished lesson joins the trainee's history with the clock, the counts, the grade
    // and every key: here two refused keys where the first character was asked for.
    void aFinishedLessonIsKeptInTheTraineesHistory()
    {
        signIn();
        open(13);
        // One second earlier, so a start time recorded within the same second still passes.
        const QDateTime opened = QDateTime::currentDateTimeUtc().addSecs(-1);
        ModalAnswerer answerer;
        // Two ذ presses are refused before the first character is taken.
        QVERIFY(typeWholeExercise(QStringLiteral("ذذ"), 10 * 60 + 30));
        // 936 letters in eleven minutes, 35 below the target, and two errors.
        QCOMPARE(answerer.messages,
            QStringList { QStringLiteral("جيد ، لقد حصلت على نسبة 64 بالمئة\nتستطيع الآن "
                                         "الإنتقال إلى المرحلة التالية") });
        QCOMPARE(m_stage->current(), m_hub);

        const QVector<AttemptHistory::Entry> kept = keptAttempts(appState().recordsFolder, "ali");
        QCOMPARE(kept.size(), 1);
        const Attempt &attempt = kept.at(0).attempt;
        QCOMPARE(attempt.kind, Attempt::Kind::Lesson);
        QCOMPARE(attempt.item, QStringLiteral("13"));
        QCOMPARE(attempt.seconds, 630);
        QCOMPARE(attempt.typedLetters, 936);
        QCOMPARE(attempt.errors, 2);
        QCOMPARE(attempt.netLettersPerMinute, 84); // 936 / 11 - 2 / 5, rounded down
        QCOMPARE(attempt.score, std::optional<double>(64));
        QCOMPARE(attempt.targetSpeed, std::optional<double>(120));
        QVERIFY(attempt.startedAt >= opened);
        // A single confusion entry pairs ':' with ذ, with a count of 2.
        const QVector<AttemptStatistics::Count> wrong { { QChar(u':'), QChar(u'ذ'), 2 } };
        QCOMPARE(attempt.keys.confusions(), wrong);
        // Enter, character 13, is counted right twenty times: once for each line.
        QCOMPARE(attempt.keys.right(QChar(13)), 20);
    }

    void aVisitorsLessonIsNotKept()
    {
        signIn();
        // Signed in, then switched to visitor mode under another name, so nothing may be written
        // to the records folder.
        appState().traineeName = QStringLiteral("unknown user");
        appState().visitorMode = true;
        open(13);
        ModalAnswerer answerer;
        // No refused keys, with the clock at one minute when the last line is entered.
        QVERIFY(typeWholeExercise(QString(), 60));
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(QDir(m_stage->recordsFolder()).isEmpty());
    }

    // A trainee file that may only be read: the grade, then what became of the attempt, then
    // the hub, as ever.
    void aRecordFileThatCannotBeWrittenLeavesTheLessonsFlowIntact()
    {
        signIn();
        {
            // Scoped, so the database object is gone before its file is made read-only.
            TraineeDatabase trainees(appState().recordsFolder);
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("Ali")));
        }
        QVERIFY(makeReadOnly(appState().recordsFolder + TraineeDatabase::FileName));
        open(13);
        ModalAnswerer answerer;
        QVERIFY(typeWholeExercise(QString(), 60));
        // Two messages, in order: the grade, then the notice that the attempt was not kept.
        QCOMPARE(answerer.messages.size(), 2);
        QVERIFY(answerer.messages.at(0).contains(QStringLiteral("لقد حصلت على نسبة 100 بالمئة")));
        QVERIFY2(answerer.messages.at(1).startsWith(AttemptKeeper::NotKeptMessage),
            qPrintable(answerer.messages.at(1)));
        QCOMPARE(m_stage->current(), m_hub);
        QVERIFY(keptAttempts(appState().recordsFolder, "Ali").isEmpty());
    }

    // The progress screen's practice takes the lesson's place: its lines, no pass test, kept as
    // a practice.
    void aPracticeIsTypedInPlaceOfALessonAndKeptAsOne()
    {
        signIn();
        const QStringList lines { QStringLiteral("كتب شمس"), QStringLiteral("بنت سكن") };
        // A practice request with its own two lines replaces lesson 5's sentences.
        open(5, ScreenRequest::practice(lines));
        QVERIFY(m_lesson->isPractice());
        QCOMPARE(m_lesson->exercise().text().sentences, lines);
        // Practice has no pass test: both the button and its caption are hidden.
        QVERIFY(!isShown(QStringLiteral("ImgTestPassClick")));
        QVERIFY(!isShown(QStringLiteral("Label20")));
        QCOMPARE(m_lesson->findChild<QLabel *>(QStringLiteral("LblPractice"))->text(),
            LessonScreen::PracticeNote);

        ModalAnswerer answerer;
        QVERIFY(typeWholeExercise(QStringLiteral("ب"), 40));
        QCOMPARE(answerer.messages.size(), 1);
        const QVector<AttemptHistory::Entry> kept = keptAttempts(appState().recordsFolder, "Ali");
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.at(0).attempt.kind, Attempt::Kind::Practice);
        QCOMPARE(kept.at(0).attempt.item, QString());
        // The refused ب is kept as a wrong press against ك, the first character asked for.
        QCOMPARE(kept.at(0).attempt.keys.wrong(QChar(u'ك')), 1);

        // The next lesson the hub opens is a lesson again.
        open(5);
        // Opening without a request gives the plain lesson again, with the catalogue's sentences.
        QVERIFY(!m_lesson->isPractice());
        QCOMPARE(m_lesson->exercise().text().sentences, LessonCatalogue::sentences(5));
    }
};

QTEST_MAIN(TestLessonScreen)
#include "tst_lessonscreen.moc"
