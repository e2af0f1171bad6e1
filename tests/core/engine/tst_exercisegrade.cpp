// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisegrade.h"
#include "targetspeed.h"

#include <QTest>

namespace {

// Closing line of the messages for scores of 0.6 and up, after a \r\n break.
const QString GoOn = QStringLiteral("\r\nتستطيع الآن الإنتقال إلى المرحلة التالية");
// Closing line for scores from 0.3 to below 0.6, which show no praise word.
const QString TryAgainLine = QStringLiteral("\r\nحاول مرة أخرى");
// The whole message below 0.3, with no percent filled in.
const QString BelowThirty
    = QStringLiteral("ما هذا ؟، لقد حصلت على نسبة أقل من 30 بالمئة حاول مرة أخرى");

QString wellDone(int percent)
{
    // percent is the score cut to a whole number, as cutsThePercentOfTheDecimalScore checks.
    return QStringLiteral("أحسنت ، لقد حصلت على نسبة %1 بالمئة").arg(percent) + GoOn;
}

} // namespace

class TestExerciseGrade : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void gradesErrorsAndSpeed_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("typedLetters");
        QTest::addColumn<int>("clockMinutes");
        QTest::addColumn<int>("clockSeconds");
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("score");
        QTest::addColumn<QString>("message");
        // Target 150 letters per minute; the clock reads 2:10, which counts as 2 minutes.
        QTest::newRow("20 errors on target")
            << 20 << 300 << 2 << 10 << 150.0 << 0.9 << wellDone(90);
        // Being above target gains nothing: 360 letters in 2 minutes is 180 a minute, and the
        // score stays 1.0. Every row fits score = 1 - errors/200 - shortfall/100, the shortfall
        // being letters per minute below target.
        QTest::newRow("no error, 30 above target")
            << 0 << 360 << 2 << 10 << 150.0 << 1.0 << wellDone(100);
        // 100 letters a minute against 150 is 50 short, so 1 - 0.5 = 0.5, in the try-again band.
        QTest::newRow("no error, 50 below target")
            << 0 << 200 << 2 << 10 << 150.0 << 0.5
            << QStringLiteral("لقد حصلت على نسبة 50 بالمئة") + TryAgainLine;
        QTest::newRow("dictation, 2 errors, fast")
            << 2 << 300 << 2 << 0 << 120.0 << 0.99 << wellDone(99);
        // 200 errors alone take the score to 0, below 0.3.
        QTest::newRow("200 errors on target")
            << 200 << 300 << 2 << 0 << 150.0 << 0.0 << BelowThirty;
        // 250 letters in 2 minutes is 125 a minute, 25 short, so 0.75, in the good band from 0.6
        // to below 0.9.
        QTest::newRow("good band") << 0 << 250 << 2 << 0 << 150.0 << 0.75
                                   << QStringLiteral("جيد ، لقد حصلت على نسبة 75 بالمئة") + GoOn;
        // Sums that binary arithmetic puts a hair below a band edge still land on it.
        QTest::newRow("10 errors, 5 below target: 0.9")
            << 10 << 290 << 2 << 0 << 150.0 << 0.9 << wellDone(90);
        // 110 a minute is 40 short, giving 0.6, the lowest score in the good band.
        QTest::newRow("exactly 0.6") << 0 << 220 << 2 << 0 << 150.0 << 0.6
                                     << QStringLiteral("جيد ، لقد حصلت على نسبة 60 بالمئة") + GoOn;
        // 0.3 exactly is the lowest score that still shows its percent; below it comes
        // BelowThirty.
        QTest::newRow("exactly 0.3")
            << 0 << 160 << 2 << 0 << 150.0 << 0.3
            << QStringLiteral("لقد حصلت على نسبة 30 بالمئة") + TryAgainLine;
        // 10 letters in one minute is 140 short, so 1 - 1.4 = -0.4; the score is not held at zero.
        QTest::newRow("far too slow: below zero")
            << 0 << 10 << 1 << 0 << 150.0 << -0.4 << BelowThirty;
    }

    void gradesErrorsAndSpeed()
    {
        QFETCH(int, errors);
        QFETCH(int, typedLetters);
        QFETCH(int, clockMinutes);
        QFETCH(int, clockSeconds);
        QFETCH(double, target);
        QFETCH(double, score);
        QFETCH(QString, message);
        const ExerciseGrade grade
            = ExerciseGrade::compute(errors, clockMinutes, clockSeconds, typedLetters, target);
        QCOMPARE(grade.score, score);
        QCOMPARE(grade.message, message);
    }

    void cutsThePercentOfTheDecimalScore_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("percent");
        // On target, so only the errors count: 86 errors give 0.57, 9 give 0.955.
        QTest::newRow("0.57 gives 57") << 86 << 57;
        QTest::newRow("0.955 gives 95") << 9 << 95;
        QTest::newRow("0.9 gives 90") << 20 << 90;
        QTest::newRow("1 gives 100") << 0 << 100;
    }

    void cutsThePercentOfTheDecimalScore()
    {
        QFETCH(int, errors);
        QFETCH(int, percent);
        // 200 letters in one minute against a target of 200 leaves only the errors to count.
        QCOMPARE(ExerciseGrade::compute(errors, 1, 0, 200, 200.0).percent, percent);
    }

    void roundsTheClockToWholeMinutes_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("elapsed");
        // Seconds from 30 up round to the next minute, and anything shorter than 1:30 counts as
        // one, so the rate never divides by zero.
        QTest::newRow("00:00 counts as 1") << 0 << 0 << 1;
        QTest::newRow("00:29 counts as 1") << 0 << 29 << 1;
        QTest::newRow("00:30 counts as 1") << 0 << 30 << 1;
        QTest::newRow("01:29 counts as 1") << 1 << 29 << 1;
        QTest::newRow("01:30 counts as 2") << 1 << 30 << 2;
        QTest::newRow("02:30 counts as 3") << 2 << 30 << 3;
    }

    void roundsTheClockToWholeMinutes()
    {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, elapsed);
        QCOMPARE(ExerciseGrade::wholeMinutes(minutes, seconds), elapsed);
        const ExerciseGrade grade = ExerciseGrade::compute(0, minutes, seconds, 600, 100.0);
        QCOMPARE(grade.elapsedMinutes, elapsed);
        // The rate uses the rounded minutes: 600 letters at 2:30 is 600 / 3 = 200.
        QCOMPARE(grade.lettersPerMinute, 600.0 / elapsed);
    }

    void comparesTheTraineeTargetAsANumber_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<double>("score");
        // 150 letters in one minute: "200" is 50 above, which text comparison would not see
        // ("150" < "200" but "1000" < "150" as texts).
        QTest::newRow("200") << "200" << 0.5;
        // 0:20 counts as one minute, so the rate is 150; 1000 is 850 above it, so 1 - 8.5 = -7.5.
        QTest::newRow("1000 is above, not below") << "1000" << -7.5;
        QTest::newRow("spaces and Arabic-Indic digits") << " ١٢٠ " << 1.0;
        // An answer that is no number becomes the least target, which 150 a minute meets, so
        // nothing is taken off.
        QTest::newRow("not a number: the least target") << "سريع" << 1.0;
    }

    void comparesTheTraineeTargetAsANumber()
    {
        QFETCH(QString, target);
        QFETCH(double, score);
        const double typed = TargetSpeed::fromAnswer(target);
        QCOMPARE(ExerciseGrade::compute(0, 0, 20, 150, typed).score, score);
    }
};

QTEST_GUILESS_MAIN(TestExerciseGrade)
#include "tst_exercisegrade.moc"
