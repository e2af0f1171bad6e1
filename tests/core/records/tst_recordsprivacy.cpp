// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Who may read the trainee records: in the user's data folder, the user alone; in a portable
// folder, whoever its administrator let.
#include "attemptexport.h"
#include "pendingwrites.h"
#include "programlayout.h"
#include "recordslocation.h"
#include "traineedatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Checks the permission bits that the records code leaves on folders and files, with the umask
// forced open. modeOf returns only the permission bits of the path (st_mode & 0777), or -1 when
// stat fails. A missing file therefore fails every comparison with an octal mode. DefaultMode sets
// the umask to 022 for its lifetime and restores the previous one when it is destroyed. Each test
// creates one before any file is made, so a stricter 0700 or 0600 can only come from the code
// under test.
int modeOf(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 0777);
}

// The system's default for new files: readable by everyone, as on most desktops.
class DefaultMode
{
public:
    // umask returns the previous mask, which is kept so the destructor can restore it.
    DefaultMode()
        : m_before(::umask(022))
    {
    }
    ~DefaultMode() { ::umask(m_before); }

private:
    mode_t m_before;
};

} // namespace

class TestRecordsPrivacy : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theQueueOfTheServersWritesIsTheUsersAlone()
    {
        // With umask 022 a new folder would be 0755 and a new file 0644.
        const DefaultMode open;
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("share"));
        const QString folder = data + QStringLiteral("/raqim");
        // Neither "share" nor "raqim" exists yet. The first add() has to create both folders, and
        // the checks expect 0700 on each, not only on the innermost.
        PendingWrites pending(folder + QStringLiteral("/queue.db"), QStringLiteral("server"));
        PendingWrites::Write write;
        write.key = QStringLiteral("k1");
        write.kind = QStringLiteral("score");
        write.values = { { QStringLiteral("trainee"), QStringLiteral("علي") } };
        QVERIFY2(pending.add(write), qPrintable(pending.errorText()));
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + QStringLiteral("/queue.db")), 0600);
    }

    void theUsersOwnTraineeFileIsTheirsAlone()
    {
        const DefaultMode open;
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("share"));
        // The earlier value is saved so it can be put back once the database has closed.
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        // Read while XDG_DATA_HOME points into the temporary home, so the user's records folder is
        // created inside it.
        const QString folder = ProgramLayout::userRecordsFolder();
        {
            TraineeDatabase trainees(RecordsLocation::inFolder(folder));
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("علي")));
        }
        // Restored only after the inner scope has closed the database, so the variable stays
        // redirected while the files are written.
        qputenv("XDG_DATA_HOME", before);
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + TraineeDatabase::FileName), 0600);
    }

    void aPortableFolderKeepsItsModeAndItsRecordsArePrivate()
    {
        const DefaultMode open;
        QTemporaryDir portable;
        // The administrator's choice for the folder is left alone.
        QVERIFY(::chmod(QFile::encodeName(portable.path()).constData(), 0775) == 0);
        {
            // A plain folder path with a trailing separator. The portable case is checked here, in
            // contrast to the user's data folder in the previous test.
            TraineeDatabase trainees(portable.path() + QLatin1Char('/'));
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("علي")));
        }
        QCOMPARE(modeOf(portable.path()), 0775);
        QCOMPARE(modeOf(portable.filePath(TraineeDatabase::FileName)), 0600);
        // The companion "-turns" file is made private too, even though its folder stays 0775.
        QCOMPARE(
            modeOf(portable.filePath(TraineeDatabase::FileName + QStringLiteral("-turns"))), 0600);
    }

    void recordsOpenedToAGroupAreWrittenInTurnsByThatGroup()
    {
        const DefaultMode open;
        QTemporaryDir portable;
        // The first database creates the files with the program's own modes before the group is
        // given access.
        const QString records = portable.filePath(TraineeDatabase::FileName);
        {
            TraineeDatabase trainees(portable.path() + QLatin1Char('/'));
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("سارة")));
        }
        // A class whose teacher reads and writes the records from another account of the group,
        // opened to it after the program had made its files.
        QVERIFY(::chmod(QFile::encodeName(records).constData(), 0660) == 0);
        {
            TraineeDatabase trainees(portable.path() + QLatin1Char('/'));
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("علي")));
        }
        QCOMPARE(modeOf(records), 0660);
        // The "-turns" file follows the records file to 0660, so the group can take turns writing.
        QCOMPARE(modeOf(records + QStringLiteral("-turns")), 0660);
    }

    void aNewExportIsTheTeachersAloneAReplacedOneKeepsItsMode_data()
    {
        QTest::addColumn<int>("earlierMode");
        QTest::addColumn<int>("mode");
        // -1 means there is no earlier file, and the new export is expected to be 0600.
        QTest::newRow("new") << -1 << 0600;
        // An earlier file that the teacher set to 0644 is expected to keep 0644 after the export
        // replaces it.
        QTest::newRow("shared by the teacher") << 0644 << 0644;
    }
    void aNewExportIsTheTeachersAloneAReplacedOneKeepsItsMode()
    {
        QFETCH(int, earlierMode);
        QFETCH(int, mode);
        const DefaultMode open;
        QTemporaryDir folder;
        {
            TraineeDatabase trainees(folder.path() + QLatin1Char('/'));
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("علي")));
        }
        const QString csv = folder.filePath(QStringLiteral("class.csv"));
        if (earlierMode >= 0) {
            // Creates an empty file and then sets its mode, so the export has an existing file to
            // replace.
            QFile earlier(csv);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.close();
            QVERIFY(::chmod(QFile::encodeName(csv).constData(), mode_t(earlierMode)) == 0);
        }
        // Exports from the records in this folder to the csv path.
        const AttemptExport::Result result = AttemptExport::toFile(folder.path(), csv);
        QVERIFY2(result.done, qPrintable(result.englishMessage));
        QCOMPARE(modeOf(csv), mode);
    }

    void aFolderAnEarlierVersionLeftOpenIsClosed()
    {
        const DefaultMode open;
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("raqim"));
        QVERIFY(QDir().mkdir(folder));
        // Sets the same mode that umask 022 would give, so the folder starts out readable by
        // everyone.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        PendingWrites pending(folder + QStringLiteral("/queue.db"), QStringLiteral("server"));
        PendingWrites::Write write;
        write.key = QStringLiteral("k1");
        write.kind = QStringLiteral("score");
        QVERIFY2(pending.add(write), qPrintable(pending.errorText()));
        // Adding to the queue tightens the folder it finds to 0700.
        QCOMPARE(modeOf(folder), 0700);
    }
};

QTEST_GUILESS_MAIN(TestRecordsPrivacy)
#include "tst_recordsprivacy.moc"
