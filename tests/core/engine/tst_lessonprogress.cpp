// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisegrade.h"
#include "lessonprogress.h"
#include "passtestscore.h"

#include <QTest>

namespace {

// Number of lessons used for the course in most rows.
constexpr int Course = 14;
// Stands for a trainee without a record in the storedLevel column.
constexpr int NoRecord = -1;

// Closing line of a passing message, both for the pass test and for the lesson grade.
const QString GoOn = QStringLiteral("\r\nتستطيع الآن الإنتقال إلى المرحلة التالية");

} // namespace

class TestLessonProgress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void passMark_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("passes");
        // The pass mark is inclusive: 60 passes, and 59.99 fails by a hundredth.
        QTest::newRow("exactly 60") << 60.0 << true;
        QTest::newRow("59.99") << 59.99 << false;
        QTest::newRow("60.01") << 60.01 << true;
        QTest::newRow("100") << 100.0 << true;
        QTest::newRow("0") << 0.0 << false;
        QTest::newRow("negative") << -12.0 << false;
    }

    void passMark()
    {
        QFETCH(double, score);
        QTEST(LessonProgress::passes(score), "passes");
    }

    // The pass test's verdict and the lesson's grade say "go on" exactly where the score passes,
    // wherever the pass mark is put: the scores are made from it, a hundredth of a percent apart.
    void verdictsFollowThePassMark_data()
    {
        QTest::addColumn<int>("hundredths");
        // The mark in hundredths of a percent; with a pass mark of 60 this is 6000, so the rows
        // are 6000, 5999 and 6001.
        const int mark = qRound(LessonProgress::PassingScore * 100);
        QTest::newRow("on the mark") << mark;
        QTest::newRow("a hundredth below") << mark - 1;
        QTest::newRow("a hundredth above") << mark + 1;
    }

    void verdictsFollowThePassMark()
    {
        QFETCH(int, hundredths);
        // Dividing by 100.0 turns hundredths back into a percent, such as 5999 into 59.99.
        const bool passes = LessonProgress::passes(hundredths / 100.0);
        QCOMPARE(passes, hundredths >= qRound(LessonProgress::PassingScore * 100));

        // A net speed of hundredths letters a minute against a target of 10000 scores
        // hundredths / 100 percent.
        const PassTestScore test = PassTestScore::compute(0, 1, 0, hundredths, 10000.0);
        QCOMPARE(qRound(test.score * 100), hundredths);
        QCOMPARE(test.message.endsWith(GoOn), passes);

        // hundredths letters in 100 minutes against a target of 100 grade hundredths / 10000.
        const ExerciseGrade grade = ExerciseGrade::compute(0, 100, 0, hundredths, 100.0);
        QCOMPARE(qRound(grade.score * 10000), hundredths);
        QCOMPARE(grade.message.endsWith(GoOn), passes);
    }

    void unlockedLevelAfterATest_data()
    {
        QTest::addColumn<int>("lessonCount");
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("unlocked");
        QTest::addColumn<int>("after");
        // Rows hold the course length, the lesson tested, its score, the unlocked level before the
        // test and the one after.
        QTest::newRow("level 5 passes test 5") << Course << 5 << 75.0 << 5 << 6;
        // A score of exactly 60 unlocks the next lesson, as passes() does.
        QTest::newRow("exactly 60 passes") << Course << 5 << 60.0 << 5 << 6;
        QTest::newRow("59.99 does not") << Course << 5 << 59.99 << 5 << 5;
        // Passing an earlier lesson never raises the level, and passing the last lesson keeps it
        // at the course length rather than going past it.
        QTest::newRow("level 5 passes test 3 again") << Course << 3 << 75.0 << 5 << 5;
        QTest::newRow("level 14 passes test 14") << Course << 14 << 100.0 << 14 << 14;
        QTest::newRow("visitor") << Course << 7 << 90.0 << 14 << 14;
        // The cap follows lessonCount: in a three-lesson course, passing lesson 3 stays at 3,
        // while passing lesson 2 moves to 3.
        QTest::newRow("last of a three-lesson course") << 3 << 3 << 90.0 << 3 << 3;
        QTest::newRow("second of a three-lesson course") << 3 << 2 << 90.0 << 2 << 3;
    }

    void unlockedLevelAfterATest()
    {
        QFETCH(int, lessonCount);
        QFETCH(int, lesson);
        QFETCH(double, score);
        QFETCH(int, unlocked);
        // LessonProgress is built from the course length, which sets the cap.
        QTEST(LessonProgress(lessonCount).unlockedLevelAfter(lesson, score, unlocked), "after");
    }

    void storedLevelAfterATest_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("storedLevel");
        QTest::addColumn<int>("after");
        // With no record, a fail stores the lesson taken and a pass stores the next one: 5 becomes
        // 6.
        QTest::newRow("new record, fail") << 5 << 40.0 << NoRecord << 5;
        QTest::newRow("new record, pass") << 5 << 80.5 << NoRecord << 6;
        QTest::newRow("exactly 60 raises the level") << 1 << 60.0 << 1 << 2;
        QTest::newRow("59.99 does not") << 1 << 59.99 << 1 << 1;
        QTest::newRow("level 5 passes test 5") << 5 << 75.0 << 5 << 6;
        // The record keeps the furthest lesson reached.
        QTest::newRow("level 5 passes test 3 again") << 3 << 75.0 << 5 << 5;
        QTest::newRow("level 10 passes test 3 again") << 3 << 75.0 << 10 << 10;
        QTest::newRow("fail under a higher level") << 3 << 20.0 << 10 << 10;
        QTest::newRow("fail keeps the level") << 4 << 12.5 << 4 << 4;
        // Unlike the unlocked level, the stored level reaches 15, one past the 14 lessons, once
        // the last test is passed.
        QTest::newRow("test 14 passed") << 14 << 100.0 << 14 << 15;
        // A stored 0 acts like any level below the lesson: passing lesson 2 stores 3.
        QTest::newRow("an empty level read as 0") << 2 << 70.0 << 0 << 3;
    }

    void storedLevelAfterATest()
    {
        QFETCH(int, lesson);
        QFETCH(double, score);
        QFETCH(int, storedLevel);
        const std::optional<int> stored
            = storedLevel == NoRecord ? std::nullopt : std::optional<int>(storedLevel);
        QTEST(LessonProgress(Course).storedLevelAfter(lesson, score, stored), "after");
    }

    void levelTakenAtSignIn_data()
    {
        QTest::addColumn<int>("lessonCount");
        QTest::addColumn<int>("storedLevel");
        QTest::addColumn<int>("taken");
        // signInLevel keeps values from 0 to lessonCount + 1: 16 or 200 become 15, −3 becomes 0,
        // and 9 in a three-lesson course becomes 4.
        QTest::newRow("new trainee") << Course << 1 << 1;
        QTest::newRow("every test passed") << Course << 15 << 15;
        QTest::newRow("beyond the course") << Course << 16 << 15;
        QTest::newRow("far beyond the course") << Course << 200 << 15;
        QTest::newRow("0") << Course << 0 << 0;
        QTest::newRow("negative") << Course << -3 << 0;
        QTest::newRow("three-lesson course") << 3 << 9 << 4;
    }

    void levelTakenAtSignIn()
    {
        QFETCH(int, lessonCount);
        QFETCH(int, storedLevel);
        QTEST(LessonProgress(lessonCount).signInLevel(storedLevel), "taken");
    }

    void lessonsTheHubOpens_data()
    {
        QTest::addColumn<int>("lessonCount");
        QTest::addColumn<int>("unlocked");
        QTest::addColumn<bool>("visitor");
        QTest::addColumn<int>("hubLevel");
        // A trainee's hub level is the unlocked level capped at lessonCount, so 15 and 200 give 14
        // while 0 stays 0; a visitor gets lessonCount whatever the level.
        QTest::newRow("trainee at 3") << Course << 3 << false << 3;
        QTest::newRow("new trainee") << Course << 1 << false << 1;
        QTest::newRow("trainee at the last lesson") << Course << 14 << false << 14;
        QTest::newRow("test 14 passed") << Course << 15 << false << 14;
        QTest::newRow("level beyond 15") << Course << 200 << false << 14;
        QTest::newRow("level 0") << Course << 0 << false << 0;
        QTest::newRow("visitor") << Course << 1 << true << 14;
        QTest::newRow("visitor at 0") << Course << 0 << true << 14;
        QTest::newRow("visitor of a three-lesson course") << 3 << 1 << true << 3;
    }

    void lessonsTheHubOpens()
    {
        QFETCH(int, lessonCount);
        QFETCH(int, unlocked);
        QFETCH(bool, visitor);
        QFETCH(int, hubLevel);
        const LessonProgress progress(lessonCount);
        QCOMPARE(progress.hubLevel(unlocked, visitor), hubLevel);
        // Tries lessons 0 to lessonCount + 1, so both out-of-range ends are checked: a lesson
        // opens only from 1 up to the hub level, so level 0 opens none.
        for (int lesson = 0; lesson <= lessonCount + 1; ++lesson) {
            const bool open = lesson >= 1 && lesson <= hubLevel;
            QVERIFY2(progress.isOpen(lesson, unlocked, visitor) == open,
                qPrintable(QStringLiteral("lesson %1").arg(lesson)));
        }
    }
};

QTEST_GUILESS_MAIN(TestLessonProgress)
#include "tst_lessonprogress.moc"
