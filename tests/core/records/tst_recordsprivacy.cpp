// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Who may read the trainee records: in the user's data folder, the user alone; in a portable
// folder, whoever its administrator let.
#include "pendingwrites.h"
#include "programlayout.h"
#include "recordslocation.h"
#include "traineedatabase.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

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
        const DefaultMode open;
        QTemporaryDir home;
        const QString data = home.filePath(QStringLiteral("share"));
        const QString folder = data + QStringLiteral("/raqim");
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
        const QByteArray before = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        const QString folder = ProgramLayout::userRecordsFolder();
        {
            TraineeDatabase trainees(RecordsLocation::inFolder(folder));
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("علي")));
        }
        qputenv("XDG_DATA_HOME", before);
        QCOMPARE(modeOf(data), 0700);
        QCOMPARE(modeOf(folder), 0700);
        QCOMPARE(modeOf(folder + TraineeDatabase::FileName), 0600);
    }

    void aPortableFolderKeepsWhatItsAdministratorSet()
    {
        const DefaultMode open;
        QTemporaryDir portable;
        // Made for a class whose teacher reads the records from another account.
        QVERIFY(::chmod(QFile::encodeName(portable.path()).constData(), 0775) == 0);
        {
            TraineeDatabase trainees(portable.path() + QLatin1Char('/'));
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("علي")));
        }
        QCOMPARE(modeOf(portable.path()), 0775);
        // As the engine makes any file, for the system's default to decide.
        QCOMPARE(modeOf(portable.filePath(TraineeDatabase::FileName)), 0644);
    }

    void aFolderAnEarlierVersionLeftOpenIsClosed()
    {
        const DefaultMode open;
        QTemporaryDir home;
        const QString folder = home.filePath(QStringLiteral("raqim"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        PendingWrites pending(folder + QStringLiteral("/queue.db"), QStringLiteral("server"));
        PendingWrites::Write write;
        write.key = QStringLiteral("k1");
        write.kind = QStringLiteral("score");
        QVERIFY2(pending.add(write), qPrintable(pending.errorText()));
        QCOMPARE(modeOf(folder), 0700);
    }
};

QTEST_GUILESS_MAIN(TestRecordsPrivacy)
#include "tst_recordsprivacy.moc"
