// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The work set for the classes on either engine: Text.mdb in a temporary folder, or, with
// RAQIM_TEST_DATABASE(_FILE) set, a PostgreSQL server (testdatabase.h).
#include "assignmentbook.h"
#include "attempthistory.h"
#include "classroster.h"
#include "sampleattempt.h"
#include "testdatabase.h"
#include "traineedatabase.h"

#include <QTest>
#include <memory>

// Registers the two enums with Qt's meta-type system so they can be held in a QVariant.
Q_DECLARE_METATYPE(AssignmentBook::Outcome)
Q_DECLARE_METATYPE(AssignmentCheck::State)

namespace {

using Outcome = AssignmentBook::Outcome;
using State = AssignmentCheck::State;

// One Latin and one Arabic name, so the roster's ordering (Arabic names first) can be seen in
// classStates().
const QString Ali = QStringLiteral("Ali");
const QString Omar = QStringLiteral("عمر");

} // namespace

// Each test starts from a fresh test database holding one class, "الصف الخامس أ", with Ali and عمر
// in it, made in init() and dropped in cleanup().
class AssignmentBookTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_database;
    // Opened on the test database's location; it must be reset before m_database, which it depends
    // on.
    std::unique_ptr<TraineeDatabase> m_records;
    // The id of the class made in init(), filled in by ClassRoster::make.
    qint64 m_fifth = 0;
    // Read once per test, so every date a test builds and checks is measured from the same day.
    QDate m_today;

    // A pass-test assignment for the class on lesson `lesson`, set `setDaysAgo` days before today
    // and due `dueInDays` after it; passTest(2, -1, 3) was set three days ago and was due
    // yesterday.
    Assignment passTest(int lesson, int dueInDays, int setDaysAgo = 0)
    {
        Assignment set;
        set.classId = m_fifth;
        set.item = lesson;
        set.setOn = m_today.addDays(-setDaysAgo);
        set.due = m_today.addDays(dueInDays);
        return set;
    }

    void attempt(const QString &trainee, const Attempt &attempt)
    {
        // A failed write only warns, so the test runs on and the comparison that misses the
        // attempt is the one that fails.
        if (!AttemptHistory(*m_records).record(trainee, attempt))
            qWarning() << "the attempt was not kept:" << m_records->englishFailure();
    }

    // "lesson trainee: state" for each trainee of each of the class's assignments, soonest due
    // first, in the roster's order (Arabic names first).
    QStringList classStates()
    {
        // Filled by classProgress, one entry per assignment of the class.
        QVector<AssignmentBook::Progress> progress;
        if (!AssignmentBook(*m_records).classProgress(m_fifth, m_today, &progress))
            qWarning() << "the class's work was not read:" << m_records->englishFailure();
        QStringList states;
        for (const AssignmentBook::Progress &item : std::as_const(progress)) {
            for (const AssignmentBook::TraineeState &trainee : item.trainees) {
                states << QStringLiteral("%1 %2: %3")
                              .arg(item.assignment.item)
                              .arg(trainee.trainee)
                              .arg(int(trainee.outcome.state));
            }
        }
        return states;
    }

private slots:
    // Runs before each test, so no test sees another's assignments or attempts.
    void init()
    {
        m_today = QDate::currentDate();
        m_database = std::make_unique<TestDatabase>();
        m_records = std::make_unique<TraineeDatabase>(m_database->location());
        // A QVERIFY failing in init() skips the test it prepares.
        QVERIFY(m_records->openTraineeTable());
        ClassRoster roster(*m_records);
        // make() writes the new class's id into m_fifth, which passTest() then uses.
        QCOMPARE(
            roster.make(QStringLiteral("الصف الخامس أ"), &m_fifth), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(m_fifth, Ali), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(m_fifth, Omar), ClassRoster::Outcome::Done);
    }
    // Closes the records first, then removes the test database they were opened on.
    void cleanup()
    {
        m_records.reset();
        m_database.reset();
    }

    void assignmentsAreSetReadAndRemoved()
    {
        AssignmentBook book(*m_records);
        Assignment later = passTest(2, 7);
        later.targetSpeed = 100;
        Assignment sooner = passTest(1, 1);
        sooner.minScore = 80;
        // set() writes the new id into the assignment it is given, checked on the next line.
        QCOMPARE(book.set(&later), Outcome::Done);
        QCOMPARE(book.set(&sooner), Outcome::Done);
        QVERIFY(later.id > 0 && sooner.id > 0 && later.id != sooner.id);

        QVector<Assignment> read;
        // ofClass reads soonest due first: `sooner`, due tomorrow, comes before `later`, due in
        // seven days, though it was set second.
        QVERIFY(book.ofClass(m_fifth, &read));
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.at(0).id, sooner.id);
        QCOMPARE(read.at(0).minScore, 80.0);
        // A target speed never given reads back as an empty optional, not as zero.
        QVERIFY(!read.at(0).targetSpeed);
        QCOMPARE(read.at(1).targetSpeed, std::optional<int>(100));
        QCOMPARE(read.at(1).due, m_today.addDays(7));
        // The class's name comes back with the assignment, though passTest() only sets its id.
        QCOMPARE(read.at(1).className, QStringLiteral("الصف الخامس أ"));

        QCOMPARE(book.remove(sooner.id), Outcome::Done);
        QVERIFY(book.ofClass(m_fifth, &read));
        QCOMPARE(read.size(), 1);

        // Gone with its class.
        QCOMPARE(ClassRoster(*m_records).remove(m_fifth), ClassRoster::Outcome::Done);
        // Counted straight from the table, showing that removing the class also removed its
        // remaining assignment.
        QCOMPARE(
            m_database->value(QStringLiteral("SELECT COUNT(*) FROM raqim_assignments")).toInt(), 0);
    }

    void choicesThatCannotBeSetAreRefused()
    {
        AssignmentBook book(*m_records);
        Assignment lesson15 = passTest(15, 1);
        // Lesson 15 lies past the last lesson an assignment can name; AssignmentCheckTest takes 14
        // as valid.
        QCOMPARE(book.set(&lesson15), Outcome::Invalid);
        Assignment dueYesterday = passTest(1, -1);
        // Due yesterday while set today: a due day before the day set.
        QCOMPARE(book.set(&dueYesterday), Outcome::Invalid);
        Assignment noClass = passTest(1, 1);
        // Only one class was made, so this id matches none.
        noClass.classId = m_fifth + 100;
        QCOMPARE(book.set(&noClass), Outcome::NoSuchClass);
        // A refused assignment keeps id 0.
        QCOMPARE(noClass.id, 0);
        QCOMPARE(
            m_database->value(QStringLiteral("SELECT COUNT(*) FROM raqim_assignments")).toInt(), 0);
    }

    // A pass met by one pupil is done for that pupil only; the class sees who has, who has not,
    // and who is late.
    void anAttemptMeetsTheAssignmentOfItsTraineeOnly()
    {
        AssignmentBook book(*m_records);
        Assignment open = passTest(1, 1);
        // Set three days ago and due yesterday, so it is already late unless met.
        Assignment late = passTest(2, -1, 3);
        QCOMPARE(book.set(&open), Outcome::Done);
        QCOMPARE(book.set(&late), Outcome::Done);
        // 75 on lesson 1's test, above the 60 that AssignmentCheckTest shows is enough, so Ali's
        // first assignment is done.
        attempt(Ali, sampleAttempt(Attempt::Kind::PassTest, QStringLiteral("1"), 75));
        // Not enough to pass, and a pass from before the work was set.
        attempt(Omar, sampleAttempt(Attempt::Kind::PassTest, QStringLiteral("1"), 40));
        // Ten days ago, before `late` was set three days ago, so it does not count even at 90.
        attempt(Omar,
            sampleAttempt(Attempt::Kind::PassTest, QStringLiteral("2"), 90,
                QDateTime(m_today.addDays(-10), QTime(10, 0))));

        const QString done = QString::number(int(State::Done));
        const QString openState = QString::number(int(State::Open));
        const QString lateState = QString::number(int(State::Late));
        // Lesson 2, due yesterday, comes first; within each, عمر before Ali. Both are late on
        // lesson 2, and Omar's 40 leaves lesson 1 open.
        QCOMPARE(classStates(),
            (QStringList { QStringLiteral("2 عمر: ") + lateState,
                QStringLiteral("2 Ali: ") + lateState, QStringLiteral("1 عمر: ") + openState,
                QStringLiteral("1 Ali: ") + done }));

        QVector<AssignmentBook::Progress> own;
        // The name is found with spaces around it and in another case, and gives the same two
        // assignments Ali sees in the class list.
        QVERIFY(book.ofTrainee(QStringLiteral(" ali "), m_today, &own));
        QCOMPARE(own.size(), 2);
        QCOMPARE(own.at(0).trainees.at(0).outcome.state, State::Late);
        QCOMPARE(own.at(1).trainees.at(0).outcome.state, State::Done);

        // Late, then done: done, and late.
        attempt(Omar, sampleAttempt(Attempt::Kind::PassTest, QStringLiteral("2"), 60));
        QVERIFY(book.ofTrainee(Omar, m_today, &own));
        QCOMPARE(own.at(0).trainees.at(0).outcome.state, State::Done);
        QVERIFY(own.at(0).trainees.at(0).outcome.doneLate);

        // A trainee in no class has no work set.
        QVERIFY(m_records->addTrainee(QStringLiteral("Sara")));
        QVERIFY(book.ofTrainee(QStringLiteral("Sara"), m_today, &own));
        QVERIFY(own.isEmpty());
    }

    // Records kept before assignments: nothing to read, and nothing set, until they are brought
    // up to date.
    void recordsWithoutAssignmentsReadNone()
    {
        // Stands in for records kept before assignments existed.
        m_database->exec(QStringLiteral("DROP TABLE raqim_assignments"));
        AssignmentBook book(*m_records);
        QVector<AssignmentBook::Progress> own;
        // Reading still succeeds, with an empty list rather than a failure.
        QVERIFY(book.ofTrainee(Ali, m_today, &own));
        QVERIFY(own.isEmpty());
        Assignment lesson = passTest(1, 1);
        // With no table to write to, set() reports NotKept rather than Invalid.
        QCOMPARE(book.set(&lesson), Outcome::NotKept);
    }
};

QTEST_GUILESS_MAIN(AssignmentBookTest)
#include "tst_assignmentbook.moc"
