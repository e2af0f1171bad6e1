// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's assignments screen over the trainee records on either engine (testdatabase.h).
#include "appstate.h"
#include "assignmentbook.h"
#include "assignmentprogressmodel.h"
#include "assignmentsscreen.h"
#include "assignmenttables.h"
#include "assignmenttext.h"
#include "attempthistory.h"
#include "classroster.h"
#include "classtables.h"
#include "modalanswerer.h"
#include "pdftext.h"
#include "printchoices.h"
#include "recordsaccess.h"
#include "recordsscreens.h"
#include "sampleattempt.h"
#include "teacherrole.h"
#include "testdatabase.h"
#include "teststage.h"
#include "traineedatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// An Arabic class name and an Arabic trainee name check that names in that script reach the table
// and the PDF unchanged.
const QString ClassName = QStringLiteral("الصف الخامس أ");
const QString Ali = QStringLiteral("Ali");
const QString Omar = QStringLiteral("عمر");

// Builds an outcome with only its state set, to get the word the table shows for that state. The
// cell comparisons then follow AssignmentText rather than fixed strings.
QString stateWord(AssignmentCheck::State state)
{
    AssignmentCheck::Outcome outcome;
    outcome.state = state;
    return AssignmentText::state(outcome);
}

} // namespace

class TestAssignmentsScreen : public QObject
{
    Q_OBJECT
private:
    // A new database for every test, on the file engine or the server.
    std::unique_ptr<TestDatabase> m_database;
    TestStage *m_stage = nullptr;
    // Filled in by roster.make in init, and stamped on every assignment the tests set.
    qint64 m_class = 0;

    // The screen, once it has read the records.
    AssignmentsScreen *open()
    {
        // The stage must be the active window for the key presses and the focus checks in the
        // tests to reach it.
        m_stage->show();
        QApplication::setActiveWindow(m_stage);
        if (!QTest::qWaitForWindowActive(m_stage))
            return nullptr;
        auto *screen = qobject_cast<AssignmentsScreen *>(
            m_stage->open(ScreenId::Assignments, Stage::Opening::Instead));
        // Returns null if the screen cannot be made or never goes idle, so every caller starts
        // with QVERIFY(screen).
        if (screen && !QTest::qWaitFor([&] { return screen->isIdle(); }))
            return nullptr;
        return screen;
    }

    static bool settle(AssignmentsScreen *screen)
    {
        // Waits for the screen to go idle after an action such as adding or removing. qWaitFor
        // gives up after its default of five seconds and returns false.
        return QTest::qWaitFor([&] { return screen->isIdle(); });
    }

    // The text of a trainee's cell (or the summary's) under an assignment's column.
    static QString cell(const AssignmentsScreen *screen, const QString &row, int column)
    {
        // Rows are matched by the text in column 0. That holds both trainee names and the
        // summary's title.
        const AssignmentProgressModel *model = screen->model();
        for (int at = 0; at < model->rowCount(); ++at) {
            if (model->index(at, 0).data().toString() == row)
                return model->index(at, column).data().toString();
        }
        // A missing row returns a text naming it, so a failed QCOMPARE shows which row was absent
        // instead of matching an empty cell.
        return QStringLiteral("no row %1").arg(row);
    }

    void setAssignment(Assignment assignment)
    {
        // Writes through a database of its own, so the assignment is kept before the screen reads
        // the records. The assignment is taken by value so that classId can be set on it.
        TraineeDatabase records(m_database->location());
        QVERIFY(records.openTraineeTable());
        assignment.classId = m_class;
        QCOMPARE(AssignmentBook(records).set(&assignment), AssignmentBook::Outcome::Done);
    }

    void attempt(const QString &trainee, const Attempt &attempt)
    {
        // Like setAssignment, this records through a separate connection to the same records.
        TraineeDatabase records(m_database->location());
        QVERIFY(records.openTraineeTable());
        QVERIFY(AttemptHistory(records).record(trainee, attempt));
    }

private Q_SLOTS:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_stage = new TestStage;
        // Marks start-up as done on the stage before any screen is opened through it.
        m_stage->startUpDone();
        appState().recordsFolder = m_database->folder();
        appState().recordsDatabase = m_database->address();
        m_stage->setProgramFolder(m_database->folder());
        // Registers the records screens in the stage's directory, so open(ScreenId::Assignments)
        // can build the assignments screen.
        RecordsScreens::enterInto(m_stage->directory());
        {
            TraineeDatabase records(m_database->location());
            QVERIFY(records.openTraineeTable());
            ClassRoster roster(records);
            // Every test starts with one class holding Ali and Omar, and with no assignments.
            QCOMPARE(roster.make(ClassName, &m_class), ClassRoster::Outcome::Done);
            QCOMPARE(roster.addTrainee(m_class, Ali), ClassRoster::Outcome::Done);
            QCOMPARE(roster.addTrainee(m_class, Omar), ClassRoster::Outcome::Done);
        }
        // A server's teacher, signed in, as a lab's administrator grants the role.
        if (TestDatabase::onServer()) {
            // On the server the screen works as a signed-in teacher, who needs the role and write
            // rights on the class and assignment tables. The file engine needs none of this.
            QVERIFY(TeacherRole::grant(*m_database));
            // The classes and their work are the teacher's to write, as the administrator's
            // set-up grants them.
            QVERIFY(m_database
                        ->exec(QStringLiteral("GRANT INSERT, UPDATE, DELETE ON %1, %2, %3 TO %4")
                                   .arg(ClassTables::ClassTable, ClassTables::MemberTable,
                                       AssignmentTables::Table, TeacherAccess::ServerRole))
                        .isActive());
            QCOMPARE(appState().teacher.signIn(m_database->address(), QStringLiteral("teacher")),
                TeacherAccess::Outcome::SignedIn);
        }
    }

    void cleanup()
    {
        // The stage and its screens are deleted before the test database is released.
        delete m_stage;
        m_stage = nullptr;
        m_database.reset();
    }

    // Set by the keys: the lesson chosen, Tab on to the button; the new column shows who has
    // passed since, sums the class up, and goes to paper in words.
    void anAssignmentSetByTheKeysShowsEachTraineesState()
    {
        // Ali has passed test 2 with 80 before the assignment exists, and Omar has kept nothing.
        attempt(Ali, sampleAttempt(Attempt::Kind::PassTest, QStringLiteral("2"), 80));
        AssignmentsScreen *screen = open();
        QVERIFY(screen);
        QCOMPARE(screen->model()->assignmentCount(), 0);
        auto *classBox = screen->findChild<QComboBox *>(QStringLiteral("CmbAssignmentClass"));
        QCOMPARE(classBox->currentText(), ClassName);

        auto *item = screen->findChild<QComboBox *>(QStringLiteral("CmbAssignmentItem"));
        item->setFocus();
        QVERIFY(item->hasFocus());
        // One Down key on the item box moves it to item 2.
        QTest::keyClick(item, Qt::Key_Down);
        QCOMPARE(item->currentData().toInt(), 2);
        const QLatin1String add("CmdAddAssignment");
        // Tabbing is bounded at eight presses, so a focus chain that never reaches the add button
        // ends here and fails the check that follows.
        for (int tab = 0; tab < 8 && QApplication::focusWidget()->objectName() != add; ++tab)
            m_stage->pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), add);
        {
            // Nothing to tell when it is set.
            ModalAnswerer told;
            // Return on the focused button adds the assignment. The answerer catches any message
            // box, and none is expected.
            m_stage->pressKey(Qt::Key_Return);
            QVERIFY(settle(screen));
            QVERIFY2(told.messages.isEmpty(), qPrintable(told.messages.join('\n')));
        }

        QCOMPARE(screen->model()->assignmentCount(), 1);
        const Assignment *set = screen->model()->assignmentAt(1);
        QCOMPARE(set->kind, Assignment::Kind::PassTest);
        QCOMPARE(set->item, 2);
        // The assignment is due a day after it is set, and the table's current column moves to the
        // new column, 1.
        QCOMPARE(set->due, QDate::currentDate().addDays(1));
        QCOMPARE(screen->table()->currentIndex().column(), 1);
        QCOMPARE(cell(screen, Ali, 1), stateWord(AssignmentCheck::State::Done));
        QCOMPARE(cell(screen, Omar, 1), stateWord(AssignmentCheck::State::Open));
        // Read from both tests, the summary takes done, total and late counts: here 1 done of 2
        // and none late.
        QCOMPARE(cell(screen, AssignmentProgressModel::SummaryTitle, 1),
            AssignmentText::summary(1, 2, 0));

        QTemporaryDir saved;
        const QString pdf = saved.filePath(QStringLiteral("assignments.pdf"));
        // Every path asked for is the file in the temporary folder, which is removed when the test
        // ends.
        screen->setSavePathAsker([&](QWidget *, const QString &) { return pdf; });
        ModalAnswerer answerer;
        screen->findChild<QPushButton *>(QStringLiteral("cmdSavePdf"))->click();
        QCOMPARE(answerer.messages.size(), 1);
        QVERIFY(answerer.messages.first().startsWith(PrintChoices::SavedMessage));
        const QString printed = pdfText(pdf);
        for (const QString &expected : { ClassName, Ali, Omar,
                 stateWord(AssignmentCheck::State::Done), stateWord(AssignmentCheck::State::Open),
                 AssignmentText::itemCaption(Assignment::Kind::PassTest, 2) })
            QVERIFY2(printed.contains(normalisedPdfText(expected)), qPrintable(expected));
    }

    // A day gone by without the work: late for both; removed only once the teacher agrees.
    void aPastDueAssignmentIsLateAndRemovedOnlyWhenAgreed()
    {
        Assignment past;
        // Due yesterday, with neither trainee having played level 3, so both are late.
        past.kind = Assignment::Kind::GameLevel;
        past.item = 3;
        past.setOn = QDate::currentDate().addDays(-5);
        past.due = QDate::currentDate().addDays(-1);
        setAssignment(past);
        AssignmentsScreen *screen = open();
        QVERIFY(screen);
        QCOMPARE(cell(screen, Ali, 1), stateWord(AssignmentCheck::State::Late));
        QCOMPARE(cell(screen, Omar, 1), stateWord(AssignmentCheck::State::Late));
        QCOMPARE(cell(screen, AssignmentProgressModel::SummaryTitle, 1),
            AssignmentText::summary(0, 2, 2));

        auto *remove = screen->findChild<QPushButton *>(QStringLiteral("CmdRemoveAssignment"));
        QVERIFY(remove->isEnabled());
        ModalAnswerer answerer;
        // The first question is answered no. It is the only message shown, and the assignment
        // stays.
        answerer.yesNoAnswers = { QStringLiteral("no") };
        remove->click();
        QVERIFY(settle(screen));
        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(screen->model()->assignmentCount(), 1);

        answerer.yesNoAnswers = { QStringLiteral("yes") };
        remove->click();
        QVERIFY(settle(screen));
        // The second question, and nothing told after it.
        QCOMPARE(answerer.messages.size(), 2);
        QCOMPARE(screen->model()->assignmentCount(), 0);
        // With no assignment left, removal is turned off.
        QVERIFY(!remove->isEnabled());
        // A fresh connection confirms that the removal reached the records, not just the model.
        TraineeDatabase records(m_database->location());
        QVERIFY(records.openTraineeTable());
        QVector<Assignment> kept;
        QVERIFY(AssignmentBook(records).ofClass(m_class, &kept));
        QVERIFY(kept.isEmpty());
    }

    // Records from before assignments: the teacher is told who brings them up to date, and
    // nothing can be set.
    void recordsWithoutAssignmentsSendTheTeacherToTheAdministrator()
    {
        // Dropping the assignments table stands for records made before assignments existed.
        // Closing the connection makes the screen open the altered records itself.
        QVERIFY(m_database->exec(QStringLiteral("DROP TABLE raqim_assignments")).isActive());
        m_database->close();
        AssignmentsScreen *screen = open();
        QVERIFY(screen);
        auto *state = screen->findChild<QLabel *>(QStringLiteral("LblState"));
        QVERIFY(!state->isHidden());
        QCOMPARE(state->text(), AssignmentsScreen::NotKeptCaption);
        QVERIFY(!screen->findChild<QPushButton *>(QStringLiteral("CmdAddAssignment"))->isEnabled());
    }

    // Records that cannot be read say so, in the records' own words, and nothing is offered.
    void recordsThatCannotBeReadSaySo()
    {
        // Only the file engine has a records file that can be overwritten.
        if (TestDatabase::onServer())
            QSKIP("a file that is not the records is the file engine's");
        m_database->close();
        QFile file(m_database->file());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 4096 'x' bytes make a file that cannot be opened as the records.
        QVERIFY(file.write(QByteArray(4096, 'x')) == 4096);
        file.close();
        // A separate probe gets the message the records give a teacher on this failure, and the
        // screen must show the same text.
        TraineeDatabase probe(m_database->location());
        QVERIFY(!probe.openTraineeTable());
        const QString failure = probe.teacherFailureMessage();
        QVERIFY(!failure.isEmpty());

        AssignmentsScreen *screen = open();
        QVERIFY(screen);
        auto *state = screen->findChild<QLabel *>(QStringLiteral("LblState"));
        QVERIFY(!state->isHidden());
        QCOMPARE(state->text(), failure);
        QVERIFY(!screen->findChild<QPushButton *>(QStringLiteral("CmdAddAssignment"))->isEnabled());
    }
};

QTEST_MAIN(TestAssignmentsScreen)
#include "tst_assignmentsscreen.moc"
