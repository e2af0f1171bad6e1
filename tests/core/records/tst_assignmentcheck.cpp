// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Which attempts meet an assignment, and when it is done, open or late.
#include "assignmentcheck.h"
#include "sampleattempt.h"

#include <QTest>

// Declares the three enums as meta-types, which QTest::addColumn needs to take them as data
// columns.
Q_DECLARE_METATYPE(Assignment::Kind)
Q_DECLARE_METATYPE(Attempt::Kind)
Q_DECLARE_METATYPE(AssignmentCheck::State)

namespace {

using Kind = Assignment::Kind;
using State = AssignmentCheck::State;

// A fixed week, so the results do not depend on the day the tests run.
const QDate SetOn(2026, 3, 1);
const QDate Due(2026, 3, 8);

// Noon of the school's day, on this PC's clock.
QDateTime on(const QDate &day)
{
    // Local time; doneAt is compared after toUTC(), so it is kept in UTC.
    return QDateTime(day, QTime(12, 0));
}

// An assignment of the given kind and item over the fixed week, with no speed and no target speed.
Assignment assignment(Kind kind, int item)
{
    Assignment set;
    set.kind = kind;
    set.item = item;
    set.setOn = SetOn;
    set.due = Due;
    return set;
}

} // namespace

class AssignmentCheckTest : public QObject
{
    Q_OBJECT
private slots:
    // An empty speed puts no speed on the assignment, and a target of 0 leaves the target speed
    // unset.
    void anAttemptCountsOnlyWhenItMeetsTheAssignment_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("target");
        QTest::addColumn<Attempt::Kind>("attemptKind");
        QTest::addColumn<QString>("attemptItem");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("netSpeed");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("counts");

        const auto test = Attempt::Kind::PassTest;
        // 60.0 counts and 59.9 does not, so the pass line for a test lies between them.
        QTest::newRow("pass test passed") << Kind::PassTest << 3 << QString() << 0 << test
                                          << QStringLiteral("3") << 60.0 << 100 << SetOn << true;
        QTest::newRow("pass test below the score")
            << Kind::PassTest << 3 << QString() << 0 << test << QStringLiteral("3") << 59.9 << 100
            << SetOn << false;
        QTest::newRow("another lesson's test")
            << Kind::PassTest << 3 << QString() << 0 << test << QStringLiteral("4") << 90.0 << 100
            << SetOn << false;
        // The lesson itself, not its test, does not meet a pass-test assignment, even at 90.
        QTest::newRow("the lesson, not its test")
            << Kind::PassTest << 3 << QString() << 0 << Attempt::Kind::Lesson << QStringLiteral("3")
            << 90.0 << 100 << SetOn << false;
        QTest::newRow("passed the day before it was set")
            << Kind::PassTest << 3 << QString() << 0 << test << QStringLiteral("3") << 90.0 << 100
            << SetOn.addDays(-1) << false;
        // The target speed is met at exactly 120, not at 119.
        QTest::newRow("below the target speed")
            << Kind::PassTest << 3 << QString() << 120 << test << QStringLiteral("3") << 90.0 << 119
            << SetOn << false;
        QTest::newRow("at the target speed") << Kind::PassTest << 3 << QString() << 120 << test
                                             << QStringLiteral("3") << 90.0 << 120 << SetOn << true;
        // A dictation item is "passage/speed"; it counts with a score of 0, so the score is not
        // what decides a dictation here.
        QTest::newRow("passage at its speed")
            << Kind::Dictation << 7 << QStringLiteral("fast") << 0 << Attempt::Kind::Dictation
            << QStringLiteral("7/fast") << 0.0 << 50 << Due << true;
        QTest::newRow("passage at another speed")
            << Kind::Dictation << 7 << QStringLiteral("fast") << 0 << Attempt::Kind::Dictation
            << QStringLiteral("7/slow") << 90.0 << 50 << Due << false;
        // Passage 17 is not taken for passage 7, though "17" ends in "7".
        QTest::newRow("passage 17 is not 7")
            << Kind::Dictation << 7 << QString() << 0 << Attempt::Kind::Dictation
            << QStringLiteral("17/fast") << 90.0 << 50 << Due << false;
        // With no speed on the assignment, an attempt at passage 7 without a speed still counts.
        QTest::newRow("passage at any speed")
            << Kind::Dictation << 7 << QString() << 0 << Attempt::Kind::Dictation
            << QStringLiteral("7") << 90.0 << 50 << Due << true;
        // Any level at or above the one set meets a game assignment, whatever the score: 4 with 5
        // points counts, 2 with 50 does not.
        QTest::newRow("a higher game level")
            << Kind::GameLevel << 3 << QString() << 0 << Attempt::Kind::Game << QStringLiteral("4")
            << 5.0 << 50 << Due << true;
        QTest::newRow("a lower game level")
            << Kind::GameLevel << 3 << QString() << 0 << Attempt::Kind::Game << QStringLiteral("2")
            << 50.0 << 50 << Due << false;
        QTest::newRow("done late still counts")
            << Kind::GameLevel << 3 << QString() << 0 << Attempt::Kind::Game << QStringLiteral("3")
            << 5.0 << 50 << Due.addDays(3) << true;
    }

    // Each row is checked twice: counts() alone, and check() with that one attempt.
    void anAttemptCountsOnlyWhenItMeetsTheAssignment()
    {
        QFETCH(Kind, kind);
        QFETCH(int, item);
        QFETCH(QString, speed);
        QFETCH(int, target);
        QFETCH(Attempt::Kind, attemptKind);
        QFETCH(QString, attemptItem);
        QFETCH(double, score);
        QFETCH(int, netSpeed);
        QFETCH(QDate, day);
        QFETCH(bool, counts);
        Assignment set = assignment(kind, item);
        set.speed = speed;
        // Only a positive target is set, so rows with 0 leave the optional empty.
        if (target > 0)
            set.targetSpeed = target;
        const Attempt attempt = sampleAttempt(attemptKind, attemptItem, score, on(day), netSpeed);
        QCOMPARE(AssignmentCheck::counts(set, attempt), counts);
        const AssignmentCheck::Outcome outcome = AssignmentCheck::check(set, { attempt }, Due);
        // Today is the due day, so an attempt that does not count leaves the assignment open, not
        // late.
        QCOMPARE(outcome.state, counts ? State::Done : State::Open);
    }

    void practiceAddsUpItsMinutes()
    {
        // A practice assignment of 5 minutes.
        const Assignment set = assignment(Kind::Practice, 5);
        QVector<Attempt> attempts;
        for (int day = 0; day < 3; ++day) {
            // Three 120-second sessions on days 0, 4 and 8 after it was set; prepend leaves the
            // list newest first.
            Attempt practice
                = sampleAttempt(Attempt::Kind::Practice, QString(), 0, on(SetOn.addDays(day * 4)));
            practice.seconds = 120;
            attempts.prepend(practice);
        }
        // Before it was set: not counted.
        Attempt earlier = attempts.first();
        earlier.startedAt = on(SetOn.addDays(-2));
        attempts << earlier;
        // Without the day-8 session: 2 × 120 = 240 s, four minutes, short of five. The early copy
        // adds nothing.
        const AssignmentCheck::Outcome two = AssignmentCheck::check(set, attempts.mid(1), Due);
        QCOMPARE(two.state, State::Open);
        QCOMPARE(two.practisedSeconds, 240);
        // With all of them, 360 s passes five minutes; the day-8 session completes it.
        const AssignmentCheck::Outcome three = AssignmentCheck::check(set, attempts, Due);
        QCOMPARE(three.state, State::Done);
        // The third made it up, after its day.
        QCOMPARE(three.doneAt, on(SetOn.addDays(8)).toUTC());
        QVERIFY(three.doneLate);
    }

    void anAssignmentNotDoneIsLateTheDayAfterItsDue_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<State>("state");
        // The due day itself is still open; only the day after is late.
        QTest::newRow("before") << Due.addDays(-1) << State::Open;
        QTest::newRow("its day") << Due << State::Open;
        QTest::newRow("the day after") << Due.addDays(1) << State::Late;
    }

    void anAssignmentNotDoneIsLateTheDayAfterItsDue()
    {
        QFETCH(QDate, today);
        QFETCH(State, state);
        // With no attempts at all, only today decides the state.
        QCOMPARE(AssignmentCheck::check(assignment(Kind::PassTest, 1), {}, today).state, state);
    }

    void theTeachersChoicesAreChecked_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("dueAfterSet");
        QTest::addColumn<bool>("valid");
        // Lesson 14 is valid and 0 and 15 are not; a due day on the day set (0 days after) is
        // accepted.
        QTest::newRow("lesson 14") << Kind::PassTest << 14 << QString() << 0 << true;
        QTest::newRow("lesson 15") << Kind::PassTest << 15 << QString() << 0 << false;
        QTest::newRow("lesson 0") << Kind::PassTest << 0 << QString() << 0 << false;
        QTest::newRow("passage 8 fast")
            << Kind::Dictation << 8 << QStringLiteral("fast") << 1 << true;
        // Only known speed names are accepted: "fast" is, "quick" is not.
        QTest::newRow("an unknown speed")
            << Kind::Dictation << 8 << QStringLiteral("quick") << 1 << false;
        // Level 7 is out of range for a game level.
        QTest::newRow("game level 7") << Kind::GameLevel << 7 << QString() << 1 << false;
        QTest::newRow("two hours' practice") << Kind::Practice << 120 << QString() << 1 << true;
        QTest::newRow("due before set") << Kind::Practice << 10 << QString() << -1 << false;
    }

    void theTeachersChoicesAreChecked()
    {
        QFETCH(Kind, kind);
        QFETCH(int, item);
        QFETCH(QString, speed);
        QFETCH(int, dueAfterSet);
        QFETCH(bool, valid);
        Assignment set = assignment(kind, item);
        set.speed = speed;
        // The due day is placed relative to the day set, so -1 puts it before.
        set.due = set.setOn.addDays(dueAfterSet);
        QCOMPARE(set.isValid(), valid);
    }
};

QTEST_GUILESS_MAIN(AssignmentCheckTest)
#include "tst_assignmentcheck.moc"
