// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fallclock.h"

#include <QTest>

class TestFallClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row: the fall interval, then the moments of the frames (ms after the restart at 0) and
    // the ticks each frame is due.
    void ticksFollowTheTimePassed_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QList<qint64>>("frames");
        QTest::addColumn<QList<int>>("ticks");
        QTest::newRow("first stage, a tick every third frame")
            << 50 << QList<qint64> { 17, 34, 51, 68, 85, 102 } << QList<int> { 0, 0, 1, 0, 0, 1 };
        QTest::newRow("last stage, a tick a millisecond")
            << 1 << QList<qint64> { 17, 33, 50 } << QList<int> { 17, 16, 17 };
        QTest::newRow("frames slower than the ticks carry the rest over")
            << 10 << QList<qint64> { 17, 34, 51 } << QList<int> { 1, 2, 2 };
        QTest::newRow("the same moment twice is no time")
            << 1 << QList<qint64> { 20, 20 } << QList<int> { 20, 0 };
        QTest::newRow("a stall moves the words no further than the longest catch-up")
            << 10 << QList<qint64> { 5000, 5017 } << QList<int> { 10, 1 };
    }

    void ticksFollowTheTimePassed()
    {
        QFETCH(int, interval);
        QFETCH(QList<qint64>, frames);
        QFETCH(QList<int>, ticks);
        FallClock clock;
        clock.restart(0);
        QList<int> due;
        for (qint64 frame : std::as_const(frames))
            due << clock.ticksDue(frame, interval);
        QCOMPARE(due, ticks);
    }

    // Over a second of frames at 60 a second, every stage's interval gives as many ticks as its
    // own timer would have: the fall speed does not depend on the frame rate.
    void aSecondOfFramesGivesEveryStageItsTicks_data()
    {
        QTest::addColumn<int>("interval");
        for (int interval : { 50, 40, 30, 20, 10, 1 })
            QTest::addRow("%d ms", interval) << interval;
    }

    void aSecondOfFramesGivesEveryStageItsTicks()
    {
        QFETCH(int, interval);
        FallClock clock;
        clock.restart(0);
        int total = 0;
        for (int frame = 1; frame <= 60; ++frame)
            total += clock.ticksDue(qRound(frame * 1000.0 / 60), interval);
        QCOMPARE(total, 1000 / interval);
    }

    // A message over the game: the time it stood open moves no word, and the rest counted before
    // it is dropped too.
    void aRestartForgetsTheTimeBefore()
    {
        FallClock clock;
        clock.restart(0);
        QCOMPARE(clock.ticksDue(45, 50), 0);
        clock.restart(3000);
        QCOMPARE(clock.ticksDue(3030, 50), 0);
        QCOMPARE(clock.ticksDue(3050, 50), 1);
    }

    // A stage reached between two frames: the time since the last tick counts at the new pace.
    void aNewIntervalCountsTheTimeAlreadyPassed()
    {
        FallClock clock;
        clock.restart(0);
        QCOMPARE(clock.ticksDue(30, 50), 0);
        QCOMPARE(clock.ticksDue(40, 10), 4);
    }
};

QTEST_APPLESS_MAIN(TestFallClock)
#include "tst_fallclock.moc"
