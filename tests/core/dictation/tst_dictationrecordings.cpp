// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationrecordings.h"

#include <QDir>
#include <QFile>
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
            const QString path = program.filePath(QStringLiteral("media/") + name);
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
        const QString shipped = QStringLiteral("سريع1/F7.opus");
        const QString wav = QStringLiteral("سريع1/F7.wav");
        QTest::newRow("shipped only")
            << QStringList { shipped } << QStringLiteral("fast") << shipped;
        QTest::newRow("a school's WAV beside it")
            << QStringList { shipped, wav } << QStringLiteral("fast") << wav;
        QTest::newRow("a school's WAV alone")
            << QStringList { wav } << QStringLiteral("fast") << wav;
        QTest::newRow("the WAV named in capitals")
            << QStringList { shipped, QStringLiteral("سريع1/F7.WAV") } << QStringLiteral("fast")
            << QStringLiteral("سريع1/F7.WAV");
        QTest::newRow("another speed's recording only")
            << QStringList { QStringLiteral("وسط/M7.opus"), QStringLiteral("وسط/M7.wav") }
            << QStringLiteral("fast") << QString();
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
        QCOMPARE(
            path, found.isEmpty() ? QString() : program.filePath(QStringLiteral("media/") + found));
    }
};

QTEST_GUILESS_MAIN(TestDictationRecordings)
#include "tst_dictationrecordings.moc"
