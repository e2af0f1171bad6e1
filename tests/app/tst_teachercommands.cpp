// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// raqim --set-teacher-password, and the class's records refused on the command line to a
// server role that may not read them all.
#include "passwordhash.h"
#include "settingsfiles.h"
#include "testdatabase.h"
#include "traineedatabase.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

namespace {

// The password fed to the program on standard input. It must never show up in the output or in
// either settings file.
const QString Password = QStringLiteral("Lab-teacher-5150");

} // namespace

class TestTeacherCommands : public QObject
{
    Q_OBJECT
private:
    // Supplies the user and machine settings folders and files that each run is pointed at through
    // the XDG variables.
    SettingsFiles m_settings;

    // Output is kept as bytes so it can be searched directly for the password's UTF-8 bytes.
    struct Run
    {
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // The input is written to standard input, and the write channel is then closed. The program
    // therefore reaches end of input instead of waiting for more, which the "no input" row depends
    // on.
    Run raqim(const QStringList &arguments, const QByteArray &input = {})
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sends the program's user and machine settings into the test's folders, keeping the real
        // ones untouched.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_settings.userFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_settings.machineFolder());
        environment.remove(QStringLiteral("DISPLAY"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(RAQIM_PATH), arguments);
        process.write(input);
        process.closeWriteChannel();
        Run run;
        if (!process.waitForFinished(60000))
            return run;
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

private Q_SLOTS:
    void initTestCase() { m_settings.pointTheProgramHere(); }

    // Asked twice: kept as a hash that matches it, in the machine's file, never in clear; a
    // mismatch or nothing changes nothing.
    void setTeacherPassword_data()
    {
        // "typed" is the exact standard input. "stored" says whether the run must succeed and
        // store a hash.
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<bool>("stored");
        QTest::newRow("twice the same") << (Password + "\n" + Password + "\n").toUtf8() << true;
        // Only the second line differs, by a trailing "x", so a match on the first line alone must
        // not be enough.
        QTest::newRow("two passwords") << (Password + "\n" + Password + "x\n").toUtf8() << false;
        QTest::newRow("empty") << QByteArray("\n\n") << false;
        QTest::newRow("no input") << QByteArray() << false;
    }
    void setTeacherPassword()
    {
        FILE_ONLY();
        QFETCH(QByteArray, typed);
        QFETCH(bool, stored);
        // The existing machine setting must survive. A refused run must leave the file byte for
        // byte the same, and a stored password must be added after it.
        const QByteArray before = "WrongKeyBeep=false\n";
        QVERIFY(SettingsFiles::write(m_settings.machineFile(), before));
        const Run run = raqim({ QStringLiteral("--set-teacher-password") }, typed);
        // Success (exit code 0) is expected exactly when the password is stored.
        QCOMPARE(run.status == 0, stored);
        QVERIFY(!run.out.contains(Password.toUtf8()) && !run.err.contains(Password.toUtf8()));
        const QByteArray after = SettingsFiles::read(m_settings.machineFile());
        QVERIFY(!after.contains(Password.toUtf8()));
        // The password belongs to the machine's file only. The user's file must stay empty in
        // every row.
        QVERIFY(SettingsFiles::read(m_settings.userFile()).isEmpty());
        if (!stored) {
            QCOMPARE(after, before);
            return;
        }
        QVERIFY(after.startsWith(before));
        // 17 is the length of TeacherPassword=" (15 letters, the equals sign and the quote). The
        // hash is the text from there to the next quote.
        const int start = after.indexOf("TeacherPassword=\"") + 17;
        const QString hash = QString::fromUtf8(after.mid(start, after.indexOf('"', start) - start));
        QVERIFY(PasswordHash::matches(hash, Password));
        // A near password must not match, so a hash that accepts anything would fail here.
        QVERIFY(!PasswordHash::matches(hash, Password + QLatin1Char('x')));
    }

    // The lab's PCs' role reads its own pupils' records, not the class: the export and the
    // printouts are refused to it, with the reason, and write nothing.
    void theLabsRoleIsRefusedTheClass_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("export") << QStringList { QStringLiteral("--export-csv") };
        QTest::newRow("class report") << QStringList { QStringLiteral("--report-pdf") };
        QTest::newRow("certificate") << QStringList { QStringLiteral("--trainee"),
            QStringLiteral("Ali"), QStringLiteral("--certificate-pdf") };
    }
    void theLabsRoleIsRefusedTheClass()
    {
        SERVER_ONLY();
        QFETCH(QStringList, arguments);
        // The braces end the TraineeDatabase's lifetime before the program runs against the same
        // database.
        TestDatabase database;
        {
            TraineeDatabase trainees(database.location());
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("Ali")));
        }
        // The DO block creates the role only when it is missing, so a server that kept the role
        // from an earlier run does not fail here.
        database.exec(QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE "
                                     "rolname = 'raqim_lab') THEN CREATE ROLE raqim_lab LOGIN; "
                                     "END IF; END $$"));
        // Only USAGE on the schema is granted here, no rights on its tables.
        QVERIFY(
            database
                .exec(
                    QStringLiteral("GRANT USAGE ON SCHEMA %1 TO raqim_lab").arg(database.schema()))
                .isActive());
        // The same server address with the user replaced. FullyEncoded percent-encodes the URL for
        // the command line.
        QUrl lab(database.address());
        lab.setUserName(QStringLiteral("raqim_lab"));
        const QString file = database.folder() + QStringLiteral("out");
        arguments << file;
        arguments << QStringLiteral("--database") << lab.toString(QUrl::FullyEncoded);
        const Run run = raqim(arguments);
        // A refusal must exit with a positive code. A hang or crash gives -1 and fails too.
        QVERIFY2(run.status > 0, run.err.constData());
        QVERIFY2(run.err.contains("raqim: "), run.err.constData());
        // The refusal must happen before the output file is created.
        QVERIFY(!QFile::exists(file));
    }
};

QTEST_GUILESS_MAIN(TestTeacherCommands)
#include "tst_teachercommands.moc"
