// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonprogress.h"
#include "passtestscore.h"

#include <QTest>

namespace {

// Closing line of each passing message.
const QString GoOn = QStringLiteral("\r\nتستطيع الآن الإنتقال إلى المرحلة التالية");
// Closing line of a message that passes no score check and is not below 30.
const QString TryAgainLine = QStringLiteral("\r\nحاول مرة أخرى");
// A whole message on its own: no score is written into it.
const QString BelowThirty
    = QStringLiteral("ما هذا ؟، لقد حصلت على نسبة أقل من 30 بالمئة حاول مرة أخرى");

// In the rows, used where the stored score is 100, at or above the pass mark.
QString wellDone(const QString &score)
{
    return QStringLiteral("أحسنت ، لقد حصلت على نسبة ") + score + QStringLiteral(" بالمئة") + GoOn;
}

// In the rows, used for stored scores from 60 up to below 100.
QString good(const QString &score)
{
    return QStringLiteral("جيد ، لقد حصلت على نسبة ") + score + QStringLiteral(" بالمئة") + GoOn;
}

// In the rows, used for stored scores from 30 up to below 60.
QString fair(const QString &score)
{
    return QStringLiteral("لقد حصلت على نسبة ") + score + QStringLiteral(" بالمئة") + TryAgainLine;
}

} // namespace

class TestPassTestScore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ratesTheTest_data()
    {
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("errors");
        QTest::addColumn<double>("target");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("netSpeed");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("message");

        // In these rows the net speed is letters ÷ minutes − errors ÷ 5 with the fraction dropped:
        // 960 ÷ 9 − 12 ÷ 5 ≈ 104.27 gives 104, and 104 ÷ 120 gives 86.67 percent.
        QTest::newRow("good pass") << 960 << 8 << 40 << 12 << 120.0 << 9 << 104 << 86.67 << 86.67
                                   << good(QStringLiteral("86.67"));
        QTest::newRow("good pass, one decimal short")
            << 300 << 4 << 20 << 10 << 120.0 << 4 << 73 << 60.83 << 60.83
            << good(QStringLiteral("60.83"));
        // 450 ÷ 2 − 7 ÷ 5 = 223.6 gives 223, and 223 ÷ 150 ≈ 148.67; the stored score and the
        // message are capped at 100.
        QTest::newRow("above 100, target 150") << 450 << 2 << 10 << 7 << 150.0 << 2 << 223 << 148.67
                                               << 100.0 << wellDone(QStringLiteral("100"));
        // 25 seconds and also 0:00 count as one elapsed minute, so there is never a division by
        // zero.
        QTest::newRow("under a minute counts as one")
            << 200 << 0 << 25 << 3 << 100.0 << 1 << 199 << 199.0 << 100.0
            << wellDone(QStringLiteral("100"));
        // 100 ÷ 3 − 40 ÷ 5 ≈ 25.33 gives 25, below 30, so the fixed message is used.
        QTest::newRow("below 30") << 100 << 3 << 0 << 40 << 100.0 << 3 << 25 << 25.0 << 25.0
                                  << BelowThirty;
        // Exactly 30 is not below 30, so it gets the fair message rather than the low one.
        QTest::newRow("exactly 30")
            << 30 << 0 << 10 << 0 << 100.0 << 1 << 30 << 30.0 << 30.0 << fair(QStringLiteral("30"));
        QTest::newRow("29.99") << 2999 << 0 << 10 << 0 << 10000.0 << 1 << 2999 << 29.99 << 29.99
                               << BelowThirty;
        QTest::newRow("exactly 60")
            << 60 << 0 << 10 << 0 << 100.0 << 1 << 60 << 60.0 << 60.0 << good(QStringLiteral("60"));
        QTest::newRow("59.99") << 5999 << 0 << 10 << 0 << 10000.0 << 1 << 5999 << 59.99 << 59.99
                               << fair(QStringLiteral("59.99"));
        // The score is written with only the decimals it needs: 60.8, not 60.80, and 100 with
        // none.
        QTest::newRow("one decimal written") << 608 << 0 << 10 << 0 << 1000.0 << 1 << 608 << 60.8
                                             << 60.8 << good(QStringLiteral("60.8"));
        QTest::newRow("exactly 100") << 100 << 0 << 10 << 0 << 100.0 << 1 << 100 << 100.0 << 100.0
                                     << wellDone(QStringLiteral("100"));
        QTest::newRow("just above 100") << 10001 << 0 << 10 << 0 << 10000.0 << 1 << 10001 << 100.01
                                        << 100.0 << wellDone(QStringLiteral("100"));
        // 0 − 10 ÷ 5 gives −2; score keeps −2, while the stored score and the message use 0.
        QTest::newRow("negative net speed kept as 0")
            << 0 << 0 << 40 << 10 << 100.0 << 1 << -2 << -2.0 << 0.0 << BelowThirty;
        // 1 / 160 is 0.625 %: the half goes to the even hundredth, 3 / 160 the other way.
        QTest::newRow("half hundredth to even, down")
            << 1 << 0 << 0 << 0 << 160.0 << 1 << 1 << 0.62 << 0.62 << BelowThirty;
        QTest::newRow("half hundredth to even, up")
            << 3 << 0 << 0 << 0 << 160.0 << 1 << 3 << 1.88 << 1.88 << BelowThirty;
        QTest::newRow("decimal target") << 104 << 1 << 0 << 0 << 120.5 << 1 << 104 << 86.31 << 86.31
                                        << good(QStringLiteral("86.31"));
        // Seconds round the minutes at 30: 1:29 counts as 1 minute and 1:30 as 2, which halves the
        // speed to 50.
        QTest::newRow("01:29 is one minute") << 100 << 1 << 29 << 0 << 100.0 << 1 << 100 << 100.0
                                             << 100.0 << wellDone(QStringLiteral("100"));
        QTest::newRow("01:30 is two minutes") << 100 << 1 << 30 << 0 << 100.0 << 2 << 50 << 50.0
                                              << 50.0 << fair(QStringLiteral("50"));
        // The errors are deducted once for the whole test, not per minute.
        QTest::newRow("errors over ten minutes")
            << 1200 << 10 << 0 << 25 << 100.0 << 10 << 115 << 115.0 << 100.0
            << wellDone(QStringLiteral("100"));
        // A huge target drives the score to 0 without failing.
        QTest::newRow("huge target")
            << 100 << 0 << 10 << 0 << 1e30 << 1 << 100 << 0.0 << 0.0 << BelowThirty;
    }

    void ratesTheTest()
    {
        QFETCH(int, letters);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, errors);
        QFETCH(double, target);

        const PassTestScore score
            = PassTestScore::compute(errors, minutes, seconds, letters, target);
        QTEST(score.elapsedMinutes, "elapsed");
        QTEST(score.netSpeed, "netSpeed");
        QTEST(score.score, "score");
        // storedScore is score kept within 0 to 100; score itself is not capped.
        QTEST(score.storedScore(), "stored");
        QTEST(score.message, "message");
    }

    // The score of a finished test, as computed, moves the level held for the sign-in.
    void stepsTheUnlockedLevel_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("unlocked");
        QTest::addColumn<int>("letters");
        QTest::addColumn<int>("after");

        // One minute, no errors and a target of 100 make the score equal to the letters: 120
        // passes and 50 fails.
        QTest::newRow("pass of the current lesson") << 5 << 5 << 120 << 6;
        QTest::newRow("fail of the current lesson") << 5 << 5 << 50 << 5;
        QTest::newRow("retake of an earlier lesson") << 3 << 5 << 120 << 5;
        QTest::newRow("last lesson") << 14 << 14 << 120 << 14;
        QTest::newRow("visitor") << 7 << 14 << 120 << 14;
    }

    void stepsTheUnlockedLevel()
    {
        QFETCH(int, lesson);
        QFETCH(int, unlocked);
        QFETCH(int, letters);

        // The raw score goes to unlockedLevelAfter, so 120 counts as a pass even though only 100
        // would be stored.
        const PassTestScore score = PassTestScore::compute(0, 1, 0, letters, 100.0);
        QTEST(LessonProgress(14).unlockedLevelAfter(lesson, score.score, unlocked), "after");
    }
};

QTEST_GUILESS_MAIN(TestPassTestScore)
#include "tst_passtestscore.moc"
