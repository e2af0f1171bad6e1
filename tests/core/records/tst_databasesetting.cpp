// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Choosing the records database: the server's address as the program takes it, the settings
// files that name it, and raqim --init-database for the administrator.
#include "attempthistory.h"
#include "checks.h"
#include "databasesetting.h"
#include "postgresaddress.h"
#include "recordsschema.h"
#include "testdatabase.h"
#include "traineedatabase.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeSettings(const QString &folder, const QByteArray &text)
{
    QDir().mkpath(folder + QStringLiteral("/raqim"));
    QFile file(folder + QStringLiteral("/raqim/raqim.conf"));
    CHECK_VERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // The settings are read again when the file is no longer the one read before; a file
    // written within the same second and of the same size would pass for it.
    static int serial = 0;
    CHECK_VERIFY(file.setFileTime(
        QDateTime::currentDateTime().addSecs(-100 * ++serial), QFileDevice::FileModificationTime));
    return true;
}

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// The program, as an administrator runs it on a server without a display.
Run raqim(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(RAQIM_PATH), arguments);
    Run run;
    if (!process.waitForFinished(60000))
        return run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// What the program says on its terminal when it starts with a display (one of its own, off
// screen), up to the line about the records database; the program is then ended.
QString startupErrors(const QStringList &arguments)
{
    QTemporaryDir cache;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    process.setProcessEnvironment(environment);
    process.start(
        QStringLiteral(RAQIM_PATH), arguments + QStringList { QStringLiteral("--windowed") });
    QString said;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && !said.contains(QStringLiteral("records database"))
        && process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(200);
        said += QString::fromUtf8(process.readAllStandardError());
    }
    process.kill();
    process.waitForFinished();
    return said + QString::fromUtf8(process.readAllStandardError());
}

} // namespace

class TestDatabaseSetting : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_config;
    QString user() const { return m_config.filePath(QStringLiteral("user")); }
    QString machine() const { return m_config.filePath(QStringLiteral("machine")); }

private Q_SLOTS:
    void initTestCase()
    {
        // Where the settings files are looked for is fixed at the first look.
        qputenv("XDG_CONFIG_HOME", user().toUtf8());
        qputenv("XDG_CONFIG_DIRS", machine().toUtf8());
    }

    void addresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QStringList>("options");
        const QString timeout = QStringLiteral("connect_timeout='5'");
        QTest::newRow("everything") << "postgresql://raqim@server.lab:5433/classes"
                                    << "server.lab" << 5433 << "raqim"
                                    << "classes" << QStringList { timeout };
        QTest::newRow("short scheme, defaults")
            << "postgres://server/raqim"
            << "server" << -1 << QString() << "raqim" << QStringList { timeout };
        QTest::newRow("parameters pass through")
            << "postgresql://raqim@server/raqim?sslmode=require&options=-csearch_path%3Dlab"
            << "server" << -1 << "raqim"
            << "raqim"
            << QStringList { QStringLiteral("sslmode='require'"),
                   QStringLiteral("options='-csearch_path=lab'"), timeout };
        QTest::newRow("own time limit kept")
            << "postgresql://server/raqim?connect_timeout=20"
            << "server" << -1 << QString() << "raqim"
            << QStringList { QStringLiteral("connect_timeout='20'") };
        QTest::newRow("local socket and a service")
            << "postgresql:///raqim?host=/var/run/postgresql&service=lab" << QString() << -1
            << QString() << "raqim"
            << QStringList { QStringLiteral("host='/var/run/postgresql'"),
                   QStringLiteral("service='lab'") };
        QTest::newRow("quotes in a value")
            << "postgresql://server/raqim?application_name=O'Brien%5Cs"
            << "server" << -1 << QString() << "raqim"
            << QStringList { QStringLiteral("application_name='O\\'Brien\\\\s'") };
        QTest::newRow("Arabic database")
            << "postgresql://server/%D8%B5%D9%81"
            << "server" << -1 << QString() << QStringLiteral("صف") << QStringList();
    }

    void addresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, database);
        QFETCH(QStringList, options);
        const PostgresAddress parsed = PostgresAddress::parse(address);
        QVERIFY2(parsed.isValid(), qPrintable(parsed.error()));
        QCOMPARE(parsed.host(), host);
        QCOMPARE(parsed.port(), port);
        QCOMPARE(parsed.user(), user);
        QCOMPARE(parsed.database(), database);
        const QStringList given = parsed.connectOptions().split(QLatin1Char(';'));
        for (const QString &option : options)
            QVERIFY2(given.contains(option), qPrintable(parsed.connectOptions()));
        // One value per parameter: the address's own wins over the program's.
        QCOMPARE(given.filter(QStringLiteral("connect_timeout=")).size(), 1);
        QVERIFY(parsed.displayName().contains(host.isEmpty() ? QStringLiteral("localhost") : host));
    }

    void refusedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("why");
        QTest::newRow("password") << "postgresql://raqim:secret@server/raqim"
                                  << "~/.pgpass";
        QTest::newRow("password parameter") << "postgresql://raqim@server/raqim?password=secret"
                                            << "~/.pgpass";
        QTest::newRow("another database engine") << "mysql://server/raqim"
                                                 << "postgresql://";
        QTest::newRow("a folder") << "/srv/raqim"
                                  << "postgresql://";
        QTest::newRow("two databases") << "postgresql://server/a/b"
                                       << "more than one";
        QTest::newRow("semicolon") << "postgresql://server/raqim?sslmode=require;x=1"
                                   << "semicolon";
        QTest::newRow("not a parameter") << "postgresql://server/raqim?x%20y=1"
                                         << "parameter";
        QTest::newRow("a password and a port out of range")
            << "postgresql://raqim:secret@server:99999/raqim"
            << "port";
        QTest::newRow("a password and an unclosed bracket")
            << "postgresql://raqim:secret@[::1/raqim"
            << "hostname";
        QTest::newRow("a password with a space") << "postgresql://raqim:sec ret@server/raqim"
                                                 << "password";
        QTest::newRow("a password without the scheme") << "raqim:secret@server/raqim"
                                                       << "postgresql://";
        QTest::newRow("the client key's password")
            << "postgresql://raqim@server/raqim?sslpassword=secret"
            << "~/.pgpass";
        // Settings the client library would refuse only when connecting, which looked like a
        // server that does not answer.
        QTest::newRow("an unknown parameter") << "postgresql://server/raqim?bogus_param=1"
                                              << "not a connection parameter: bogus_param";
        QTest::newRow("a time limit that is no number")
            << "postgresql://server/raqim?connect_timeout=abc"
            << "connect_timeout takes a whole number";
        QTest::newRow("an SSL mode misspelt") << "postgresql://server/raqim?sslmode=requried"
                                              << "sslmode takes one of";
    }

    void refusedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, why);
        const PostgresAddress parsed = PostgresAddress::parse(address);
        QVERIFY(!parsed.isValid());
        QVERIFY2(parsed.error().contains(why), qPrintable(parsed.error()));
        QVERIFY(!parsed.error().contains(QStringLiteral("secret")));
        QVERIFY(!parsed.error().contains(QStringLiteral("sec ret")));
    }

    // However the address is wrong, a password in it reaches neither the trainee's screen, nor
    // the terminal of the program, of --init-database or of --export-csv.
    void aPasswordIsNeverRepeated_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("well formed") << QStringLiteral("postgresql://raqim:secret@server/raqim");
        QTest::newRow("a port out of range")
            << QStringLiteral("postgresql://raqim:secret@server:99999/raqim");
        QTest::newRow("an unclosed bracket")
            << QStringLiteral("postgresql://raqim:secret@[::1/raqim");
        QTest::newRow("no scheme") << QStringLiteral("raqim:secret@server/raqim");
    }

    void aPasswordIsNeverRepeated()
    {
        QFETCH(QString, address);
        QTemporaryDir queue;
        TraineeDatabase trainees(RecordsLocation::onServer(address, queue.path()));
        QVERIFY(!trainees.openTraineeTable());
        QCOMPARE(trainees.failure(), TraineeDatabase::Failure::BadAddress);
        QVERIFY(!trainees.failureMessage().contains(QStringLiteral("secret")));
        QVERIFY(!trainees.englishFailure().contains(QStringLiteral("secret")));

        const Run made = raqim({ QStringLiteral("--init-database"), address });
        QCOMPARE(made.status, 2);
        QVERIFY2(!(made.out + made.err).contains(QStringLiteral("secret")), qPrintable(made.err));
        const Run exported = raqim({ QStringLiteral("--export-csv"),
            queue.filePath(QStringLiteral("out.csv")), QStringLiteral("--database"), address });
        QCOMPARE(exported.status, 1);
        QVERIFY2(!(exported.out + exported.err).contains(QStringLiteral("secret")),
            qPrintable(exported.err));

        // The program's start, with the address given and with it in the settings file.
        const QString started = startupErrors({ QStringLiteral("--database"), address });
        QVERIFY2(started.contains(QStringLiteral("cannot be used")), qPrintable(started));
        QVERIFY2(!started.contains(QStringLiteral("secret")), qPrintable(started));
        QFile::remove(machine() + QStringLiteral("/raqim/raqim.conf"));
        QVERIFY(writeSettings(user(), "[General]\nDatabase=" + address.toUtf8() + "\n"));
        const QString configured = startupErrors({});
        QFile::remove(user() + QStringLiteral("/raqim/raqim.conf"));
        QVERIFY2(configured.contains(QStringLiteral("raqim.conf")), qPrintable(configured));
        QVERIFY2(!configured.contains(QStringLiteral("secret")), qPrintable(configured));
    }

    void theSameServerHowEverSpelled()
    {
        const auto identity = [](const char *address) {
            return PostgresAddress::parse(QString::fromLatin1(address)).identity();
        };
        QCOMPARE(identity("postgresql://r@s:1/d?sslmode=require&options=x"),
            identity("postgres://r@s:1/d?options=x&connect_timeout=9&sslmode=require"));
        QVERIFY(identity("postgresql://r@s:1/d") != identity("postgresql://r@s:2/d"));
        QVERIFY(identity("postgresql://r@s:1/d") != identity("postgresql://q@s:1/d"));
        QVERIFY(identity("postgresql://r@s:1/d?options=a") != identity("postgresql://r@s:1/d"));
    }

    void theSettingsFilesChoose_data()
    {
        QTest::addColumn<QByteArray>("machineFile"); // empty: no file
        QTest::addColumn<QByteArray>("userFile");
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("chosen");
        const QString lab = QStringLiteral("postgresql://raqim@server.lab/raqim");
        QTest::newRow("nothing: Text.mdb")
            << QByteArray() << QByteArray() << QString() << QString();
        QTest::newRow("the lab image's file")
            << QByteArray("Database=postgresql://raqim@server.lab/raqim\n") << QByteArray()
            << QString() << lab;
        QTest::newRow("the user's file before the machine's")
            << QByteArray("Database=postgresql://raqim@server.lab/raqim\n")
            << QByteArray("[General]\nDatabase=postgresql://me@home/raqim\n") << QString()
            << QStringLiteral("postgresql://me@home/raqim");
        QTest::newRow("the command line before both")
            << QByteArray("Database=postgresql://raqim@server.lab/raqim\n")
            << QByteArray("Database=postgresql://me@home/raqim\n")
            << QStringLiteral(" postgresql://other/raqim ")
            << QStringLiteral("postgresql://other/raqim");
        QTest::newRow("a value with its parameters")
            << QByteArray("Database=postgresql://raqim@server.lab/raqim?sslmode=require&"
                          "options=-csearch_path%3Dlab,public\n")
            << QByteArray() << QString()
            << QStringLiteral("postgresql://raqim@server.lab/raqim?sslmode=require&"
                              "options=-csearch_path%3Dlab,public");
        QTest::newRow("other settings beside it") << QByteArray(
            "; the lab's image\n[General]\nTheme=dark\nDatabase=" + lab.toUtf8() + "\n")
                                                  << QByteArray() << QString() << lab;
    }

    void theSettingsFilesChoose()
    {
        QFETCH(QByteArray, machineFile);
        QFETCH(QByteArray, userFile);
        QFETCH(QString, commandLine);
        QFETCH(QString, chosen);
        QFile::remove(machine() + QStringLiteral("/raqim/raqim.conf"));
        QFile::remove(user() + QStringLiteral("/raqim/raqim.conf"));
        if (!machineFile.isEmpty())
            QVERIFY(writeSettings(machine(), machineFile));
        if (!userFile.isEmpty())
            QVERIFY(writeSettings(user(), userFile));
        QCOMPARE(DatabaseSetting::chosen(commandLine), chosen);
    }

    void initDatabaseMakesTheTablesOnce()
    {
        SERVER_ONLY();
        TestDatabase server;
        for (int run = 0; run < 2; ++run) {
            const Run made = raqim({ QStringLiteral("--init-database"), server.address() });
            QCOMPARE(made.status, 0);
            QVERIFY2(made.out.contains(
                         QStringLiteral("ready (schema version %1)").arg(RecordsSchema::Version)),
                qPrintable(made.out + made.err));
            // What an earlier version's README had the administrator grant is taken back by the
            // next run.
            if (run == 0) {
                server.exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA "
                                           "%1 TO raqim_lab")
                                .arg(server.schema()));
            }
        }
        QVERIFY(!server
                     .value(QStringLiteral("SELECT has_table_privilege('raqim_lab', "
                                           "'\"جدول1\"', 'SELECT')"))
                     .toBool());
        QVERIFY(server
                    .value(QStringLiteral("SELECT has_function_privilege('raqim_lab', "
                                          "'raqim_find_trainee(text, text)', 'EXECUTE')"))
                    .toBool());
        QCOMPARE(server.value(QStringLiteral("SELECT COUNT(*) FROM raqim_schema")).toInt(), 1);
        QCOMPARE(server.value(QStringLiteral("SELECT version FROM raqim_schema")).toInt(),
            RecordsSchema::Version);
        QCOMPARE(server.value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 0);
    }

    // A server set up by the version before the classes: the next run gives it their tables,
    // the teacher's rights on them, and the pupils' function that reads one trainee's.
    void initDatabaseUpgradesAnEarlierVersion()
    {
        SERVER_ONLY();
        TestDatabase server;
        QCOMPARE(raqim({ QStringLiteral("--init-database"), server.address() }).status, 0);
        server.exec(QStringLiteral("DROP TABLE raqim_class_members, raqim_classes"));
        server.exec(QStringLiteral("DROP FUNCTION raqim_trainee_classes(text, text)"));
        server.exec(QStringLiteral("UPDATE raqim_schema SET version = 4"));
        // Another identity than the first run's, which knows this schema checked.
        const Run upgraded = raqim({ QStringLiteral("--init-database"),
            server.address() + QStringLiteral("&sslmode=disable") });
        QCOMPARE(upgraded.status, 0);
        QVERIFY2(upgraded.out.contains(
                     QStringLiteral("ready (schema version %1)").arg(RecordsSchema::Version)),
            qPrintable(upgraded.out + upgraded.err));
        QCOMPARE(server.value(QStringLiteral("SELECT version FROM raqim_schema")).toInt(),
            RecordsSchema::Version);
        for (const char *right : { "INSERT", "DELETE" }) {
            QVERIFY(server
                        .value(QStringLiteral("SELECT has_table_privilege('raqim_teacher', "
                                              "'raqim_class_members', '%1')")
                                   .arg(QLatin1String(right)))
                        .toBool());
        }
        QVERIFY(!server
                     .value(QStringLiteral("SELECT has_table_privilege('raqim_lab', "
                                           "'raqim_classes', 'SELECT')"))
                     .toBool());
        QVERIFY(server
                    .value(QStringLiteral("SELECT has_function_privilege('raqim_lab', "
                                          "'raqim_trainee_classes(text, text)', 'EXECUTE')"))
                    .toBool());
    }

    void initDatabaseSaysWhatWentWrong_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("not an address")
            << QStringLiteral("/srv/raqim") << 2 << QStringLiteral("postgresql://");
        QTest::newRow("a password") << QStringLiteral("postgresql://a:secret@127.0.0.1/raqim") << 2
                                    << QStringLiteral("~/.pgpass");
        QTest::newRow("no server") << QStringLiteral("postgresql://a@127.0.0.1:%1/raqim") << 1
                                   << QStringLiteral("cannot be reached");
    }

    void initDatabaseSaysWhatWentWrong()
    {
        QFETCH(QString, address);
        QFETCH(int, status);
        QFETCH(QString, said);
        quint16 closedPort = 0;
        {
            QTcpServer vacant;
            QVERIFY(vacant.listen(QHostAddress::LocalHost));
            closedPort = vacant.serverPort();
        }
        if (address.contains(QLatin1String("%1")))
            address = address.arg(closedPort);
        const Run made = raqim({ QStringLiteral("--init-database"), address });
        QCOMPARE(made.status, status);
        QVERIFY2(made.err.contains(said), qPrintable(made.err));
        QVERIFY(!made.err.contains(QStringLiteral("secret")));
        QVERIFY(made.out.isEmpty());
    }
    // The teacher's export of the whole class, from the server, on a machine without a display.
    void exportCsvReadsTheServersClass()
    {
        SERVER_ONLY();
        TestDatabase server;
        {
            TraineeDatabase trainees(server.location());
            QVERIFY(trainees.openTraineeTable());
            AttemptHistory history(trainees);
            Attempt attempt;
            attempt.kind = Attempt::Kind::PassTest;
            attempt.item = QStringLiteral("3");
            attempt.startedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
            attempt.keys.countWrong(QChar(u'ش'), QChar(u'س'), 2);
            for (const char *name : { "Omar", "سارة" })
                QVERIFY(history.record(QString::fromUtf8(name), attempt));
        }
        QTemporaryDir out;
        const QString csv = out.filePath(QStringLiteral("class.csv"));
        const Run exported = raqim({ QStringLiteral("--export-csv"), csv,
            QStringLiteral("--database"), server.address() });
        QCOMPARE(exported.status, 0);
        QVERIFY2(exported.out.contains(QStringLiteral("2 attempts")), qPrintable(exported.out));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines.at(1).startsWith(QStringLiteral("Omar,pass-test,3,2025-03-01T09:00:00Z")),
            qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("سارة,pass-test,3,")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral("ش→س:2")));

        // A server nobody answers at: said, and nothing written.
        quint16 closedPort = 0;
        {
            QTcpServer vacant;
            QVERIFY(vacant.listen(QHostAddress::LocalHost));
            closedPort = vacant.serverPort();
        }
        const QString none = out.filePath(QStringLiteral("none.csv"));
        const Run failed
            = raqim({ QStringLiteral("--export-csv"), none, QStringLiteral("--database"),
                QStringLiteral("postgresql://a@127.0.0.1:%1/raqim").arg(closedPort) });
        QCOMPARE(failed.status, 1);
        QVERIFY2(failed.err.contains(QStringLiteral("cannot be reached")), qPrintable(failed.err));
        QVERIFY(!QFile::exists(none));
    }
};

QTEST_GUILESS_MAIN(TestDatabaseSetting)
#include "tst_databasesetting.moc"
