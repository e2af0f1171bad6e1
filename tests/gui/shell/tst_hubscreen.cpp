// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"
#include "assignmentbook.h"
#include "attempthistory.h"
#include "classroster.h"
#include "hubassignments.h"
#include "hubscreen.h"
#include "lessondescriptions.h"
#include "lessonstatemark.h"
#include "mainmenuscreen.h"
#include "modalanswerer.h"
#include "readingorder.h"
#include "recordslocation.h"
#include "sampleattempt.h"
#include "teststage.h"
#include "theme.h"
#include "traineedatabase.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <tuple>

// Registers Assignment::Kind as a metatype so it can be a column in the data tables and be read
// with QFETCH.
Q_DECLARE_METATYPE(Assignment::Kind)

class TestHub : public QObject
{
    Q_OBJECT
private:
    TestStage *m_stage = nullptr;
    // A QPointer, because the hub may be deleted when another screen replaces it.
    // sectionButtonsReplaceTheHub checks that it has become null.
    QPointer<HubScreen> m_hub;

    QAbstractButton *button(const QString &name) const
    {
        return m_hub->findChild<QAbstractButton *>(name);
    }
    QAbstractButton *lesson(int i) const { return button(QStringLiteral("ImgLessons%1").arg(i)); }
    QString description() const
    {
        return m_hub->findChild<QLabel *>(QStringLiteral("LblAboutLesson"))->text();
    }

    LessonStateMark *mark(int i) const
    {
        return m_hub->findChild<LessonStateMark *>(QStringLiteral("LessonMark%1").arg(i));
    }
    // Renders the widget and scans every pixel for an exact colour match, returning at the first
    // one found. Blended edge pixels do not match, so only a solid area of that colour counts.
    static bool paints(QWidget *widget, const QColor &colour)
    {
        const QImage picture = widget->grab().toImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

    // Sends a button-less mouse move straight to the hub at a point in the hub's own coordinates,
    // as a pointer moving over its background would.
    void moveOverHub(const QPoint &position)
    {
        QMouseEvent move(QEvent::MouseMove, position, m_hub->mapToGlobal(position), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_hub, &move);
    }

    // The level and visitor flag are set before the hub is built, because lessonLock finds the hub
    // has already clamped the level once presented. The hub replaces the current screen rather
    // than opening over it.
    void openHub(qint16 level, bool visitor = false)
    {
        appState().unlockedLevel = level;
        appState().visitorMode = visitor;
        m_hub = new HubScreen(*m_stage);
        m_stage->present(m_hub, Stage::Opening::Instead);
    }

    // Records in a folder of the test's own where Ali, signed in, is in a class set assignments:
    // each of sets (kind, item, set so many days ago, due in so many days), and lesson 1's pass
    // test passed since (met, so not listed).
    std::unique_ptr<QTemporaryDir> recordsWithWork(
        const QVector<std::tuple<Assignment::Kind, int, int, int>> &sets)
    {
        // The folder is returned to the caller, so the records last as long as the test keeps it.
        auto folder = std::make_unique<QTemporaryDir>();
        TraineeDatabase records(RecordsLocation::inFolder(folder->path()));
        ClassRoster roster(records);
        // fifth receives the new class's id from make, and every assignment below is set for that
        // class.
        qint64 fifth = 0;
        // Failures only warn; the test's later comparisons then fail on what is shown.
        if (!records.openTraineeTable()
            || roster.make(QStringLiteral("الصف الخامس"), &fifth) != ClassRoster::Outcome::Done
            || roster.addTrainee(fifth, QStringLiteral("Ali")) != ClassRoster::Outcome::Done)
            qWarning() << "no class made:" << records.englishFailure();
        AssignmentBook book(records);
        const QDate today = QDate::currentDate();
        // Set today and due tomorrow. Ali then passes lesson 1's pass test with 90, so this
        // assignment is met and is not listed.
        Assignment passed;
        passed.classId = fifth;
        passed.setOn = today;
        passed.due = today.addDays(1);
        if (book.set(&passed) != AssignmentBook::Outcome::Done
            || !AttemptHistory(records).record(QStringLiteral("Ali"),
                sampleAttempt(Attempt::Kind::PassTest, QStringLiteral("1"), 90)))
            qWarning() << "the met assignment was not kept:" << records.englishFailure();
        // Each copy keeps the class from passed. For example, {GameLevel, 3, 3, -1} is set three
        // days ago and was due yesterday, so it is overdue.
        for (const auto &[kind, item, setDaysAgo, dueInDays] : sets) {
            Assignment set = passed;
            set.kind = kind;
            set.item = item;
            set.setOn = today.addDays(-setDaysAgo);
            set.due = today.addDays(dueInDays);
            if (book.set(&set) != AssignmentBook::Outcome::Done)
                qWarning() << "no assignment set:" << records.englishFailure();
        }
        // Clearing the database address leaves the records to be read from the folder alone.
        appState().recordsFolder = folder->path();
        appState().recordsDatabase.clear();
        appState().traineeName = QStringLiteral("Ali");
        return folder;
    }

    // The assignments' buttons as the hub shows them, once read.
    QStringList shownAssignments()
    {
        // Waits up to ten seconds for the assignments to be shown, then takes each button's
        // accessible name as its caption.
        QSignalSpy shown(m_hub->assignments(), &HubAssignments::shown);
        if (!shown.wait(10000))
            qWarning() << "the assignments were never shown";
        QStringList captions;
        for (QWidget *button : m_hub->assignments()->buttons())
            captions << button->accessibleName();
        return captions;
    }

private Q_SLOTS:
    void init()
    {
        m_stage = new TestStage;
        m_stage->startUpDone();
        // The listed screens can be opened and are recorded in opened.
        // aLessonWithoutItsScreenOnlyChoosesTheLesson uses a stage without them.
        m_stage->standIn({ ScreenId::Lesson, ScreenId::Dictation, ScreenId::DictationSpeed,
            ScreenId::GameLevels, ScreenId::Report, ScreenId::MainMenu, ScreenId::Progress,
            ScreenId::PassTest, ScreenId::Game });
        // Tests start with no trainee signed in unless they name one.
        appState().traineeName.clear();
    }

    void thePupilsOpenAssignmentsComeFirst()
    {
        // A pass test for lesson 2, set today and due in two days, and game level 3, set three
        // days ago and due yesterday.
        const auto records = recordsWithWork(
            { { Assignment::Kind::PassTest, 2, 0, 2 }, { Assignment::Kind::GameLevel, 3, 3, -1 } });
        openHub(2);
        // The overdue game is listed first. The pass test's caption carries its due day and month.
        QCOMPARE(shownAssignments(),
            (QStringList { QStringLiteral("اللعبة: المستوى الثالث — متأخر"),
                QStringLiteral("اختبار النجاح: الدرس الثاني — حتى %1/%2")
                    .arg(QDate::currentDate().addDays(2).day())
                    .arg(QDate::currentDate().addDays(2).month()) }));
        QCOMPARE(m_hub->findChild<QLabel *>(QStringLiteral("LblAssignments"))->text(),
            QStringLiteral("واجباتي"));
        // The two assignment buttons come before the lessons in the tab order, so lesson 1 is the
        // third stop.
        QCOMPARE(m_hub->tabStops().first(), button(QStringLiteral("CmdAssignment1")));
        QCOMPARE(m_hub->tabStops().at(2), lesson(1));
        // A lesson's description takes the panel; leaving it gives the panel back.
        QVERIFY(!m_hub->assignments()->isHidden());
        // Pointing at a lesson hides the assignments to show its description. Moving over the
        // background at (300, 580) brings them back.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(lesson(3), &enter);
        QVERIFY(m_hub->assignments()->isHidden());
        moveOverHub(QPoint(300, 580));
        QVERIFY(!m_hub->assignments()->isHidden());

        // A visitor has none.
        m_stage->close(m_hub);
        // A visitor's hub has no assignment buttons, and the panel stays hidden.
        openHub(1, true);
        QVERIFY(m_hub->assignments()->buttons().isEmpty());
        QVERIFY(m_hub->assignments()->isHidden());
    }

    void anAssignmentOpensItsScreenInOnePress_data()
    {
        QTest::addColumn<Assignment::Kind>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<ScreenId>("screen");
        // A practice assignment opens the progress screen.
        QTest::newRow("a pass test") << Assignment::Kind::PassTest << 2 << ScreenId::PassTest;
        QTest::newRow("a passage") << Assignment::Kind::Dictation << 7 << ScreenId::Dictation;
        QTest::newRow("a game level") << Assignment::Kind::GameLevel << 4 << ScreenId::Game;
        QTest::newRow("practice") << Assignment::Kind::Practice << 10 << ScreenId::Progress;
    }

    void anAssignmentOpensItsScreenInOnePress()
    {
        QFETCH(Assignment::Kind, kind);
        QFETCH(int, item);
        QFETCH(ScreenId, screen);
        const auto records = recordsWithWork({ { kind, item, 0, 1 } });
        openHub(2);
        QCOMPARE(shownAssignments().size(), 1);
        // Space on the focused button is one key press and must open exactly the assignment's
        // screen.
        button(QStringLiteral("CmdAssignment1"))->setFocus();
        QTest::keyClick(button(QStringLiteral("CmdAssignment1")), Qt::Key_Space);
        QCOMPARE(m_stage->opened, QList<ScreenId> { screen });
        // A pass test also selects its lesson, and a passage selects its passage number.
        if (kind == Assignment::Kind::PassTest)
            QCOMPARE(appState().selectedLesson, item);
        if (kind == Assignment::Kind::Dictation)
            QCOMPARE(appState().selectedPassage.toInt(), item);
    }

    void aLockedLessonsPassTestStaysShut()
    {
        // At level 2, lesson 5 is locked. Its pass test opens nothing, and the description says
        // why.
        const auto records = recordsWithWork({ { Assignment::Kind::PassTest, 5, 0, 1 } });
        openHub(2);
        QCOMPARE(shownAssignments().size(), 1);
        button(QStringLiteral("CmdAssignment1"))->click();
        QVERIFY(m_stage->opened.isEmpty());
        QVERIFY(description().contains(QStringLiteral("إنهاء المرحلة السابقة")));
    }

    void cleanup() { delete m_stage; }

    void lessonLock_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("visitor");
        QTest::addColumn<int>("openLessons");
        // Open lessons follow the level, except that a visitor gets all 14, any level above 14
        // gives 14, and level 0 opens none.
        QTest::newRow("trainee at 3") << 3 << false << 3;
        QTest::newRow("new trainee") << 1 << false << 1;
        QTest::newRow("visitor") << 1 << true << 14;
        QTest::newRow("test 14 passed") << 15 << false << 14;
        QTest::newRow("level beyond 15") << 200 << false << 14;
        QTest::newRow("level 0") << 0 << false << 0;
    }

    void lessonLock()
    {
        QFETCH(int, level);
        QFETCH(bool, visitor);
        QFETCH(int, openLessons);
        openHub(qint16(level), visitor);
        // The hub stores the clamped level: 200 becomes 14, and a visitor at 1 becomes 14; 0 stays
        // 0.
        QCOMPARE(appState().unlockedLevel, level > 14 || visitor ? 14 : level);
        for (int i = 1; i <= 14; ++i) {
            const bool open = i <= openLessons;
            // An open lesson has no tooltip and the bitmap cursor. A locked one has the locked
            // tip, the arrow cursor and a locked mark.
            QCOMPARE(lesson(i)->toolTip(), open ? QString() : HubScreen::LockedLessonTip);
            QCOMPARE(lesson(i)->cursor().shape(), open ? Qt::BitmapCursor : Qt::ArrowCursor);
            QCOMPARE(mark(i)->state() == LessonStateMark::State::Locked, !open);
        }
        // The section buttons and exit use the bitmap cursor whatever the level.
        for (const char *name : { "ImgExClick", "ImgTestsClick", "ImgGamesClick", "ImgExitClick" })
            QCOMPARE(button(QLatin1String(name))->cursor().shape(), Qt::BitmapCursor);
    }

    void theMarksShowLockedAndPassedLessonsAndTheTraineeIsNamed()
    {
        appState().traineeName = QStringLiteral("Ali");
        // Lesson 3 was passed, then retaken with less, which the records keep.
        appState().traineeScores = QStringList { QStringLiteral("100"), QStringLiteral("72.33"),
            QStringLiteral("45.5") };
        // Level 4 with three scores: lessons 1 to 3 are passed, 4 is open, and 5 to 14 are locked.
        openHub(4, false);

        const QList<QPair<LessonStateMark::State, QString>> expected {
            { LessonStateMark::State::Passed, QStringLiteral("100") },
            { LessonStateMark::State::Passed, QStringLiteral("72.33") },
            { LessonStateMark::State::Passed, QString() },
            { LessonStateMark::State::Open, QString() },
        };
        for (int i = 1; i <= 14; ++i) {
            // Lessons past the expected list default to Locked with no score.
            const auto shown = expected.value(i - 1, { LessonStateMark::State::Locked, QString() });
            QCOMPARE(mark(i)->state(), shown.first);
            QCOMPARE(mark(i)->score(), shown.second);
            // Nothing is left on the screen for an open lesson: no empty badge, no name.
            QCOMPARE(mark(i)->isVisibleTo(m_hub), shown.first != LessonStateMark::State::Open);
        }
        // A passed mark names its score, and the lesson button's description repeats the mark. A
        // locked lesson's button has no description, only the locked tip.
        QCOMPARE(mark(1)->accessibleName(), LessonStateMark::PassedName.arg(QStringLiteral("100")));
        QCOMPARE(lesson(1)->accessibleDescription(), mark(1)->accessibleName());
        QCOMPARE(mark(3)->accessibleName(), LessonStateMark::PassedWithoutScoreName);
        QCOMPARE(mark(5)->accessibleName(), LessonStateMark::LockedName);
        QCOMPARE(lesson(5)->accessibleDescription(), QString());
        QCOMPARE(lesson(5)->toolTip(), HubScreen::LockedLessonTip);
        // The passed badge and the lock are checked by their painted colours.
        QVERIFY(paints(mark(1), Theme::PassedBadge));
        QVERIFY(paints(mark(5), Theme::LockBody));
        QVERIFY(!paints(mark(5), Theme::PassedBadge));
        QCOMPARE(m_hub->findChild<QLabel *>(QStringLiteral("LblTrainee"))->text(),
            HubScreen::TraineeCaption.arg(QStringLiteral("Ali")));

        // A pass test that opens lesson 4 marks it when the hub shows again.
        appState().traineeScores << QStringLiteral("90");
        appState().unlockedLevel = 5;
        // activate refreshes the marks from appState without building a new hub.
        m_hub->activate();
        QCOMPARE(mark(4)->state(), LessonStateMark::State::Passed);
        QCOMPARE(mark(4)->score(), QStringLiteral("90"));
        QCOMPARE(mark(5)->state(), LessonStateMark::State::Open);
    }

    void aVisitorSeesNoMarkAndIsToldSo()
    {
        // Even with a score on record, a visitor sees no mark and the visitor caption.
        appState().traineeScores = QStringList { QStringLiteral("100") };
        openHub(1, true);
        for (int i = 1; i <= 14; ++i)
            QVERIFY(!mark(i)->isVisibleTo(m_hub));
        QCOMPARE(m_hub->findChild<QLabel *>(QStringLiteral("LblTrainee"))->text(),
            HubScreen::VisitorCaption);
    }

    void tabGoesDownTheLessonsThenRoundTheRest()
    {
        // At level 14 every lesson is open, so all 14 are tab stops.
        openHub(14, false);
        QStringList order;
        for (const QWidget *control : m_hub->tabStops())
            order << control->objectName();
        QStringList expected;
        for (int lesson = 1; lesson <= 14; ++lesson)
            expected << QStringLiteral("ImgLessons%1").arg(lesson);
        // After the lessons come the section buttons, the target speed, progress, the reports
        // label and exit.
        expected << "ImgExClick"
                 << "ImgTestsClick"
                 << "ImgGamesClick"
                 << "LblTargetSpeed"
                 << "ImgProgressClick"
                 << "Label2"
                 << "ImgExitClick";
        QCOMPARE(order, expected);
        // Every stop is one Tab reaches, and Shift+Tab from the first lesson reaches the exit.
        for (QWidget *control : m_hub->tabStops())
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
        QCOMPARE(m_hub->accessibleName(), QStringLiteral("اللغة العربية"));
    }

    void lockedLessonsIgnoreClicksAndOpenOnesOpenOverTheHub()
    {
        // At level 3, pressing lesson 4 changes no selection and opens nothing.
        openHub(3);
        lesson(4)->click();
        QCOMPARE(appState().selectedLesson, 0);
        QVERIFY(m_stage->opened.isEmpty());
        // Pressed, it says why it stays shut.
        QVERIFY(m_hub->findChild<QLabel *>(QStringLiteral("LblAboutLesson"))
                    ->text()
                    .contains(QStringLiteral("إنهاء المرحلة السابقة")));

        // An open lesson opens over the hub. The hub survives, hidden behind it.
        lesson(3)->click();
        QCOMPARE(appState().selectedLesson, 3);
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::Lesson });
        QVERIFY(m_hub);
        QVERIFY(!m_hub->isVisible());

        // A pass test raises the level while the hub waits behind; closing the lesson shows it.
        appState().unlockedLevel = 4;
        // Closing the lesson shows the hub again, with the locks redrawn from level 4.
        m_stage->close(m_stage->current());
        QCOMPARE(m_stage->current(), m_hub.data());
        QCOMPARE(lesson(4)->toolTip(), QString());
        QCOMPARE(lesson(4)->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(lesson(5)->toolTip(), HubScreen::LockedLessonTip);
    }

    void aLessonWithoutItsScreenOnlyChoosesTheLesson()
    {
        delete m_stage;
        m_stage = new TestStage;
        m_stage->startUpDone();
        openHub(2);
        lesson(2)->click();
        QCOMPARE(appState().selectedLesson, 2);
        QCOMPARE(m_stage->current(), m_hub.data());
    }

    void sectionButtonsReplaceTheHub_data()
    {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<ScreenId>("opened");
        QTest::newRow("exercises") << "ImgExClick" << ScreenId::Dictation;
        QTest::newRow("tests") << "ImgTestsClick" << ScreenId::DictationSpeed;
        QTest::newRow("games") << "ImgGamesClick" << ScreenId::GameLevels;
    }

    void sectionButtonsReplaceTheHub()
    {
        QFETCH(QString, buttonName);
        QFETCH(ScreenId, opened);
        openHub(1);
        // Each section replaces the hub. Only exercises sets the passage to "Exercise"; the others
        // leave it empty.
        button(buttonName)->click();
        QCOMPARE(m_stage->current()->id(), opened);
        QCOMPARE(appState().selectedPassage.toString(),
            buttonName == "ImgExClick" ? QStringLiteral("Exercise") : QString());
        // The hub is deleted later, so the pending deletions are run before checking that the
        // QPointer is null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!m_hub);
    }

    void reportOpensOverTheHubAndExitLeadsToTheMenu()
    {
        openHub(1);
        auto *reports = m_hub->findChild<QLabel *>(QStringLiteral("Label2"));
        QCOMPARE(reports->text(), QStringLiteral("تقارير الطلاب"));
        // The reports label opens the report over the hub, and closing it returns to the hub.
        QTest::mouseClick(reports, Qt::LeftButton);
        QCOMPARE(m_stage->current()->id(), ScreenId::Report);
        m_stage->close(m_stage->current());
        QCOMPARE(m_stage->current(), m_hub.data());

        // Exit replaces the hub with the main menu.
        button(QStringLiteral("ImgExitClick"))->click();
        QCOMPARE(m_stage->current()->id(), ScreenId::MainMenu);
    }

    void theTargetSpeedChangesFromTheHub_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<double>("target");
        QTest::addColumn<bool>("refused");
        // 100 is the least target accepted, and 99 is refused, keeping 120. Arabic-Indic digits
        // read as 180. A cancelled question shows no message and keeps 120.
        QTest::newRow("faster") << QStringLiteral("150") << 150.0 << false;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("١٨٠") << 180.0 << false;
        QTest::newRow("the least target") << QStringLiteral("100") << 100.0 << false;
        QTest::newRow("below the least") << QStringLiteral("99") << 120.0 << true;
        QTest::newRow("not a number") << QStringLiteral("سريع") << 120.0 << true;
        QTest::newRow("cancelled") << QString() << 120.0 << false;
    }

    void theTargetSpeedChangesFromTheHub()
    {
        QFETCH(QString, answer);
        QFETCH(double, target);
        QFETCH(bool, refused);
        appState().targetLettersPerMinute = QStringLiteral("120");
        openHub(3);
        auto *caption = m_hub->findChild<QLabel *>(QStringLiteral("LblTargetSpeed"));
        QCOMPARE(caption->text(), HubScreen::TargetSpeedCaption.arg(120));
        QCOMPARE(caption->accessibleName(), caption->text());

        // The menu's own question, proposing the target as it is; the menu's refusal.
        ModalAnswerer answerer({ answer });
        // Return on the caption asks exactly once. The caption and its accessible name follow the
        // new target, and the hub stays current.
        QTest::keyClick(caption, Qt::Key_Return);
        QCOMPARE(answerer.inputTitles.size(), 1);
        QCOMPARE(answerer.messages,
            refused ? QStringList { MainMenuScreen::SpeedRefusal } : QStringList());
        // The lessons and pass tests measure against it from now on.
        QCOMPARE(appState().targetSpeed(), target);
        QCOMPARE(caption->text(), HubScreen::TargetSpeedCaption.arg(target));
        QCOMPARE(caption->accessibleName(), caption->text());
        QCOMPARE(m_stage->current(), m_hub.data());
    }

    // The trainee's own progress opens over the hub, for whoever is signed in.
    void progressOpensOverTheHubForTheTraineeSignedIn()
    {
        appState().traineeName = QStringLiteral("Ali");
        openHub(2);
        QAbstractButton *progress = button(QStringLiteral("ImgProgressClick"));
        QCOMPARE(progress->accessibleName(), HubScreen::ProgressCaption);
        QCOMPARE(progress->cursor().shape(), Qt::BitmapCursor);
        progress->click();
        // Progress opens for the signed-in trainee, named in the stage's last request.
        QCOMPARE(m_stage->opened, QList<ScreenId> { ScreenId::Progress });
        QCOMPARE(m_stage->lastRequest.trainee, QStringLiteral("Ali"));
        m_stage->close(m_stage->current());
        QCOMPARE(m_stage->current(), m_hub.data());
    }

    void pointingShowsTheDescriptionAndTheBackgroundClearsIt()
    {
        openHub(1);
        // The panel starts empty. Entering lessons 12, 14 and 1, locked or open, shows each one's
        // displayed description.
        QCOMPARE(description(), QString());
        // Locked or open, every lesson describes itself.
        for (int i : { 12, 14, 1 }) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(lesson(i), &enter);
            QCOMPARE(description(), HubScreen::displayedDescription(i));
        }
        // Moving over a section button keeps the last description (lesson 1); only the background
        // clears it.
        moveOverHub(button(QStringLiteral("ImgExClick"))->geometry().center());
        QCOMPARE(description(), HubScreen::displayedDescription(1));
        moveOverHub(QPoint(300, 580));
        QCOMPARE(description(), QString());
    }

    void descriptionsAreJoinedByCarriageReturns_data()
    {
        QTest::addColumn<int>("lessonNumber");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("lesson 1") << 1
                                  << QStringList { "الدرس الأول", "", "هذا الدرس يدرب على",
                                         "حروف الارتكاز      ك م ن ت ش س ي ب" };
        QTest::newRow("lesson 14") << 14
                                   << QStringList { "الدرس الرابع عشر", "", "هذا الدرس يدرب على",
                                          "الرموز الجديدة      9 8 7 6 5 4 3 ) % $ * بالإضافة إلى",
                                          "تدريبات على الحروف السابقة" };
    }

    void descriptionsAreJoinedByCarriageReturns()
    {
        QFETCH(int, lessonNumber);
        QFETCH(QStringList, lines);
        // Lines are joined with carriage returns (code 13), not newlines.
        QCOMPARE(LessonDescriptions::description(lessonNumber), lines.join(QChar(13)));
    }

    void theDescriptionStaysOnTheScreen()
    {
        openHub(14);
        auto *label = m_hub->findChild<QLabel *>(QStringLiteral("LblAboutLesson"));
        // For every lesson the label's left edge stays at 16 or beyond. QRect::right() is left +
        // width - 1, so right() + 1 == 508 means the label ends exactly at x 508.
        for (int i = 1; i <= 14; ++i) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(lesson(i), &enter);
            QVERIFY2(label->geometry().left() >= 16, qPrintable(QString::number(i)));
            QCOMPARE(label->geometry().right() + 1, 508);
        }
    }
};

QTEST_MAIN(TestHub)
#include "tst_hubscreen.moc"
