// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationrecordings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestDictationRecordings : public QObject
{
    Q_OBJECT
private:
    // A program folder whose media folder holds the given files (relative to it, "/"-separated).
    static bool makeMediaFolder(const QTemporaryDir &program, const QStringList &files)
    {
        for (const QString &name : files) {
            // Names use "/" even for subfolders; mkpath creates each file's folder before the file
            // is opened.
            const QString path = program.filePath(QStringLiteral("media/") + name);
            // Opening write-only creates an empty file, which is enough for find; the QFile closes
            // when it leaves scope at the end of each pass.
            QFile file(path);
            if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
                return false;
        }
        return true;
    }

private Q_SLOTS:
    void schoolsOwnWavWinsOverTheShippedRecording_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("found");
        // Shipped recordings are .opus; a .wav of the same name beside them is taken instead.
        const QString shipped = QStringLiteral("سريع1/F7.opus");
        const QString wav = QStringLiteral("سريع1/F7.wav");
        QTest::newRow("shipped only")
            << QStringList { shipped } << QStringLiteral("fast") << shipped;
        QTest::newRow("a school's WAV beside it")
            << QStringList { shipped, wav } << QStringLiteral("fast") << wav;
        QTest::newRow("a school's WAV alone")
            << QStringList { wav } << QStringLiteral("fast") << wav;
        // The extension is matched without regard to case, and the found path keeps the name as it
        // is on disk.
        QTest::newRow("the WAV named in capitals")
            << QStringList { shipped, QStringLiteral("سريع1/F7.WAV") } << QStringLiteral("fast")
            << QStringLiteral("سريع1/F7.WAV");
        // M files with the same selector are not taken for the fast speed.
        QTest::newRow("another speed's recording only")
            << QStringList { QStringLiteral("وسط/M7.opus"), QStringLiteral("وسط/M7.wav") }
            << QStringLiteral("fast") << QString();
        // Without a speed nothing is found, even with both files present.
        QTest::newRow("no speed chosen") << QStringList { shipped, wav } << QString() << QString();
    }

    void schoolsOwnWavWinsOverTheShippedRecording()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, speed);
        QFETCH(QString, found);
        QTemporaryDir program;
        QVERIFY(makeMediaFolder(program, files));
        // main.ini names the folder in capitals, relative to the program folder.
        const QString path = DictationRecordings::find(
            QStringLiteral("MEDIA/"), program.path() + QLatin1Char('/'), speed, QVariant(7));
        // An empty expected path means find returns an empty string; otherwise it is the file
        // under media/ as created, though asked for as MEDIA/.
        QCOMPARE(
            path, found.isEmpty() ? QString() : program.filePath(QStringLiteral("media/") + found));
    }

    // The dictation screen says a recording is coming only while a maker is at work: a marker
    // left by a maker that was killed is not believed.
    void beingMadeWhileTheMakerRuns_data()
    {
        QTest::addColumn<QByteArray>("marker");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("beingMade");
        // The marker holds a process id as text; this test's own id names a process that is surely
        // running.
        const QByteArray running = QByteArray::number(QCoreApplication::applicationPid());
        QTest::newRow("the maker at work") << running << 0 << true;
        // endedProcessId gives an empty id if the process never started, which this row then
        // handles like the cut-short marker.
        QTest::newRow("a maker killed, its process gone") << endedProcessId() << 0 << false;
        // Age comes from the marker's modification time; a minute past the longest making is too
        // old, even with a live id.
        QTest::newRow("a marker from longer ago than a making takes")
            << running << DictationRecordings::LongestMakingSeconds + 60 << false;
        // An empty marker holds no id and is not believed.
        QTest::newRow("a marker cut short") << QByteArray() << 0 << false;
    }

    void beingMadeWhileTheMakerRuns()
    {
        QFETCH(QByteArray, marker);
        QFETCH(int, ageSeconds);
        QFETCH(bool, beingMade);
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("media")));
        const QString media = program.filePath(QStringLiteral("media"));
        QFile file(QDir(media).filePath(DictationRecordings::BeingMadeMarker));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(marker), qint64(marker.size()));
        file.close();
        // Closed first so the written bytes are flushed, then reopened read-write, which keeps
        // them, because setFileTime needs an open file; no later write can then move the time set
        // here.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(
            QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        file.close();
        // As the screen asks, by main.ini's name for the media folder.
        QCOMPARE(DictationRecordings::beingMade(
                     QStringLiteral("MEDIA/"), program.path() + QLatin1Char('/')),
            beingMade);
    }

    // The maker's own marker, from its start to its end.
    void makerMarksAndClearsTheMediaFolder()
    {
        QTemporaryDir program;
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("media")));
        const QString media = program.filePath(QStringLiteral("media"));
        const QString base = program.path() + QLatin1Char('/');
        // markBeingMade and clearBeingMade take the folder's path, while beingMade takes the
        // main.ini-style name and the program folder.
        QVERIFY(!DictationRecordings::beingMade(QStringLiteral("media/"), base));
        QVERIFY(DictationRecordings::markBeingMade(media));
        QVERIFY(DictationRecordings::beingMade(QStringLiteral("media/"), base));
        QVERIFY(DictationRecordings::clearBeingMade(media));
        QVERIFY(!DictationRecordings::beingMade(QStringLiteral("media/"), base));
        // Clearing when no marker is left still reports success.
        QVERIFY(DictationRecordings::clearBeingMade(media));
    }

private:
    // The id of a process that has ended and been waited for.
    static QByteArray endedProcessId()
    {
        QProcess process;
        // The program "true" exits at once; waitForFinished reaps it, so its id no longer names a
        // running process.
        process.start(QStringLiteral("true"), {});
        if (!process.waitForStarted())
            return {};
        const qint64 id = process.processId();
        process.waitForFinished();
        return QByteArray::number(id);
    }
};

QTEST_GUILESS_MAIN(TestDictationRecordings)
#include "tst_dictationrecordings.moc"
