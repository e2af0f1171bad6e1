// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationtimelimit.h"

#include <QTest>

namespace {

const QString Line = QStringLiteral("كتب الولد");

} // namespace

class TestDictationTimeLimit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void dictationStartsOnce()
    {
        DictationTimeLimit limit;
        QVERIFY(!limit.dictationStarted());
        QVERIFY(limit.startDictation());
        QVERIFY(limit.dictationStarted());
        QVERIFY(!limit.startDictation());
        // Nothing is watched until a recording plays.
        QVERIFY(!limit.watching());
        limit.watchRecording(1e9);
        QVERIFY(!limit.counting());
    }

    void countStartsWhenTheRecordingHasPlayed()
    {
        DictationTimeLimit limit;
        limit.startDictation();
        limit.recordingStarted(30.0);
        QVERIFY(limit.watching());
        QCOMPARE(limit.recordingLength(), 30.0);
        limit.watchRecording(29.9);
        QVERIFY(!limit.counting());
        limit.watchRecording(30.0);
        QVERIFY(limit.counting());
    }

    // The player reports a recording longer than the limit as that long; the count starts there.
    void longRecordingCountsAsTheLongestAllowed()
    {
        DictationTimeLimit limit;
        limit.recordingStarted(1500.0);
        QCOMPARE(limit.recordingLength(), DictationTimeLimit::LongestRecording);
        limit.watchRecording(999.0);
        QVERIFY(!limit.counting());
        limit.watchRecording(1000.0);
        QVERIFY(limit.counting());
    }

    // Seconds in which the line is typed to its end but not entered are not counted; the count
    // is never reset, so five unfinished seconds in all end the test, once.
    void fiveUnfinishedChecksInAllEndTheTest()
    {
        DictationTimeLimit limit;
        limit.recordingStarted(10.0);
        limit.watchRecording(10.0);
        const QString unfinished = Line.left(4);
        QVERIFY(!limit.countUnfinishedSecond(unfinished, Line));
        QVERIFY(!limit.countUnfinishedSecond(unfinished, Line));
        QCOMPARE(limit.unfinishedChecks(), 2);

        // Typed to the end (the outer spaces do not matter): the count pauses.
        QVERIFY(!limit.countUnfinishedSecond(Line + QLatin1Char(' '), QLatin1Char(' ') + Line));
        QVERIFY(!limit.counting());
        QCOMPARE(limit.unfinishedChecks(), 2);
        QVERIFY(!limit.countUnfinishedSecond(unfinished, Line)); // Timer4 is off: nothing happens
        QCOMPARE(limit.unfinishedChecks(), 2);

        // The next line, unfinished: Timer3 starts the count again, from where it stood.
        limit.watchRecording(11.0);
        QVERIFY(limit.counting());
        QVERIFY(!limit.countUnfinishedSecond(QString(), Line));
        QVERIFY(!limit.countUnfinishedSecond(QString(), Line));
        QVERIFY(!limit.timedOut());
        QVERIFY(limit.countUnfinishedSecond(QString(), Line));
        QCOMPARE(limit.unfinishedChecks(), 5);
        QVERIFY(limit.timedOut());
        QVERIFY(!limit.watching());
        QVERIFY(!limit.counting());

        // Both timers stopped: no second time-out.
        limit.watchRecording(12.0);
        QVERIFY(!limit.countUnfinishedSecond(QString(), Line));
        QCOMPARE(limit.unfinishedChecks(), 5);
    }

    void innerSpacesCount()
    {
        // Only the outer spaces are left out: a line missing an inner space is unfinished.
        DictationTimeLimit limit;
        limit.recordingStarted(1.0);
        limit.watchRecording(1.0);
        QVERIFY(!limit.countUnfinishedSecond(QStringLiteral("كتبالولد"), Line));
        QCOMPARE(limit.unfinishedChecks(), 1);
    }

    void stoppedLimitWatchesNothing()
    {
        DictationTimeLimit limit;
        limit.recordingStarted(5.0);
        limit.watchRecording(6.0);
        limit.stop();
        QVERIFY(!limit.watching());
        QVERIFY(!limit.counting());
        limit.watchRecording(7.0);
        QVERIFY(!limit.counting());
        QVERIFY(!limit.timedOut());
    }
};

QTEST_GUILESS_MAIN(TestDictationTimeLimit)
#include "tst_dictationtimelimit.moc"
