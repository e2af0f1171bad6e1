// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingclock.h"

#include <QTest>

// Checks TypingClock's text formatting and its per-minute speed counters as ticks, starts and
// stops are driven by hand.
class TestTypingClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formatsMinutesAndSeconds_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << 0 << "00:00";
        QTest::newRow("5 s") << 0 << 5 << "00:05";
        QTest::newRow("1:30") << 1 << 30 << "01:30";
        QTest::newRow("12:07") << 12 << 7 << "12:07";
        // Minutes are neither capped nor wrapped at two digits: 100 minutes prints as "100:00".
        QTest::newRow("three-digit minutes") << 100 << 0 << "100:00";
    }

    void formatsMinutesAndSeconds()
    {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TypingClock::format(minutes, seconds), text);
    }

    void showsTheSpeedsOfEachFullMinute()
    {
        TypingClock clock;
        // A tick before start() is dropped, so the text stays at 00:00.
        clock.tick();
        QCOMPARE(clock.text(), QStringLiteral("00:00")); // not started: the timer is off
        clock.start();
        for (int i = 0; i < 7; ++i)
            clock.countLetter();
        clock.countWord();
        for (int i = 0; i < 59; ++i)
            clock.tick();
        QCOMPARE(clock.text(), QStringLiteral("00:59"));
        // Speeds change only when a full minute has elapsed. At 59 ticks they still read 0. The
        // 60th tick copies the 7 letters and 1 word into the per-minute fields and zeroes the
        // counts for the running minute.
        QCOMPARE(clock.lettersPerMinute, 0);
        clock.tick();
        QCOMPARE(clock.text(), QStringLiteral("01:00"));
        QCOMPARE(clock.lettersPerMinute, 7);
        QCOMPARE(clock.wordsPerMinute, 1);
        QCOMPARE(clock.lettersThisMinute, 0);
        QCOMPARE(clock.wordsThisMinute, 0);
    }

    void stoppedClockNeitherTicksNorRestarts()
    {
        TypingClock clock;
        clock.start();
        clock.tick();
        // Once stopped, start() does not run the clock again. The second tick is dropped and the
        // text keeps the single earlier tick, 00:01.
        clock.stop();
        clock.start();
        clock.tick();
        QVERIFY(!clock.isRunning());
        QCOMPARE(clock.text(), QStringLiteral("00:01"));
    }
};

QTEST_GUILESS_MAIN(TestTypingClock)
#include "tst_typingclock.moc"
