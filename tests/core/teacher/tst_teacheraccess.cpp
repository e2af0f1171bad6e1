// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passwordhash.h"
#include "settingsfiles.h"
#include "teacheraccess.h"
#include "teacherpasswordfile.h"
#include "teacherrole.h"
#include "testdatabase.h"
#include "traineedatabase.h"

#include <QFileInfo>
#include <QTest>
#include <QUrl>

namespace {

// Cleanup searches every logged message for both passwords, so each must be text that no ordinary
// message would contain.
const QString Password = QStringLiteral("Sirr-4711-muallim");
const QString Wrong = QStringLiteral("laysat-hiya-9");

// Every message Qt or the program logs in the run, to show that no password is among them.
QStringList logged;
// Set once in initTestCase from qInstallMessageHandler; keepMessage calls it, so it must be set
// before any message is logged through keepMessage.
QtMessageHandler previousHandler = nullptr;
// Records the text for cleanup's check, then hands the call on so the message is still printed as
// before.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    logged << message;
    previousHandler(type, context, message);
}

} // namespace

// The machine and user settings files are emptied after every test and data row, so each starts
// with no teacher configured and no server role involved unless it sets one up.
class TestTeacherAccess : public QObject
{
    Q_OBJECT

private:
    // The program's settings files for this run; after pointTheProgramHere, TeacherAccess and
    // TeacherPasswordFile read and write these files, as the path() check in
    // storingKeepsTheFileAndItsReadersAndHoldsNoPassword confirms.
    SettingsFiles m_settings;

    // Replaces the machine file's whole content with text.
    void machineHolds(const QByteArray &text)
    {
        QVERIFY(SettingsFiles::write(m_settings.machineFile(), text));
    }

private slots:
    void initTestCase()
    {
        // Must come before any TeacherAccess or TeacherPasswordFile call, or they would see other
        // settings files.
        m_settings.pointTheProgramHere();
        previousHandler = qInstallMessageHandler(keepMessage);
    }

    void cleanup()
    {
        // Runs after every test and every data row, so a password logged by a failing sign-in is
        // caught in the row that logged it.
        for (const QString &message : std::as_const(logged)) {
            QVERIFY2(
                !message.contains(Password) && !message.contains(Wrong), "a password was logged");
        }
        logged.clear();
        // Empty files mean no teacher, which is the state onePcHasATeacherOnlyByTheMachinesFile
        // expects at its start.
        QVERIFY(SettingsFiles::write(m_settings.machineFile(), {}));
        QVERIFY(SettingsFiles::write(m_settings.userFile(), {}));
    }

    // Only a quoted hash in the machine file makes a teacher. While the kind is None, admits lets
    // the empty address in without a sign-in; once a hash is stored, the same object no longer
    // admits.
    void onePcHasATeacherOnlyByTheMachinesFile()
    {
        FILE_ONLY();
        // An empty address means no server, so only the settings files decide.
        QCOMPARE(TeacherAccess::kindFor({}), TeacherAccess::Kind::None);
        // A pupil's own file cannot make a teacher, nor a plain password written by hand.
        QVERIFY(SettingsFiles::write(m_settings.userFile(),
            "TeacherPassword=\"" + PasswordHash::make(Password).toUtf8() + "\"\n"));
        QCOMPARE(TeacherAccess::kindFor({}), TeacherAccess::Kind::None);
        // An unquoted plain password is not taken as a hash, so it still gives None.
        machineHolds("TeacherPassword=" + Password.toUtf8() + "\n");
        QCOMPARE(TeacherAccess::kindFor({}), TeacherAccess::Kind::None);
        TeacherAccess access;
        QVERIFY(access.admits({}));

        machineHolds("TeacherPassword=\"" + PasswordHash::make(Password).toUtf8() + "\"\n");
        QCOMPARE(TeacherAccess::kindFor({}), TeacherAccess::Kind::MachinePassword);
        QVERIFY(!access.admits({}));
    }

    // The letter case row shows that the comparison keeps case: the upper-cased password is
    // refused.
    void theTeachersPasswordAndNoOtherSignsIn_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("right") << Password << true;
        QTest::newRow("wrong") << Wrong << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("letter case") << Password.toUpper() << false;
    }
    void theTeachersPasswordAndNoOtherSignsIn()
    {
        FILE_ONLY();
        QFETCH(QString, typed);
        QFETCH(bool, signedIn);
        machineHolds("TeacherPassword=\"" + PasswordHash::make(Password).toUtf8() + "\"\n");
        TeacherAccess access;
        // With an empty address the typed text is checked against the machine file's hash.
        const TeacherAccess::Outcome outcome = access.signIn({}, typed);
        QCOMPARE(outcome == TeacherAccess::Outcome::SignedIn, signedIn);
        QCOMPARE(access.admits({}), signedIn);
        // A machine password is never kept; only a server sign-in keeps it (see
        // aServerAlwaysHasItsTeacherRole).
        QVERIFY(access.serverPassword().isEmpty());
        if (!signedIn) {
            // Every refused row, the empty one too, is reported as WrongPassword.
            QCOMPARE(outcome, TeacherAccess::Outcome::WrongPassword);
            // An empty typed text is skipped because every string contains the empty string.
            QVERIFY(typed.isEmpty() || !TeacherAccess::refusal(outcome).contains(typed));
        }
        access.signOut();
        QVERIFY(!access.admits({}));
    }

    void storingKeepsTheFileAndItsReadersAndHoldsNoPassword()
    {
        FILE_ONLY();
        // An old TeacherPassword line in the general part, ahead of an [Other] section, so the
        // test can show the line is replaced in place.
        const QByteArray before = "# the lab's settings\nLocked=WrongKeyBeep\nWrongKeyBeep=false\n"
                                  "TeacherPassword=\"old\"\n\n[Other]\nKey=1\n";
        machineHolds(before);
        // Other users get no read access here, so the check below proves that store adds it.
        QVERIFY(QFile::setPermissions(m_settings.machineFile(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QString hash = PasswordHash::make(Password);
        QString error;
        QVERIFY2(TeacherPasswordFile::store(hash, &error), qPrintable(error));
        QCOMPARE(TeacherPasswordFile::path(), m_settings.machineFile());

        const QByteArray after = SettingsFiles::read(m_settings.machineFile());
        QVERIFY(!after.contains(Password.toUtf8()));
        // Exactly one line: the old value is replaced, not joined by a second entry.
        QCOMPARE(after.count("TeacherPassword="), 1);
        for (const QByteArray &kept : { QByteArray("# the lab's settings\n"),
                 QByteArray("Locked=WrongKeyBeep\n"), QByteArray("[Other]\nKey=1\n") })
            QVERIFY2(after.contains(kept), after.constData());
        // The new line stays ahead of [Other], in the general part where it was.
        QVERIFY(after.indexOf("TeacherPassword=") < after.indexOf("[Other]"));
        QVERIFY(QFileInfo(m_settings.machineFile()).permissions() & QFileDevice::ReadOther);
        QCOMPARE(TeacherPasswordFile::hash(), hash);

        TeacherAccess access;
        QCOMPARE(access.signIn({}, Password), TeacherAccess::Outcome::SignedIn);
    }

    // Store must leave the machine file readable by every user, with no write access for group or
    // others.
    void aNewMachineFileIsReadableByEveryUser()
    {
        FILE_ONLY();
        QString error;
        QVERIFY2(
            TeacherPasswordFile::store(PasswordHash::make(Password), &error), qPrintable(error));
        const QFileDevice::Permissions mode = QFileInfo(m_settings.machineFile()).permissions();
        QVERIFY(mode.testFlag(QFileDevice::ReadOther));
        QVERIFY(!mode.testFlag(QFileDevice::WriteOther));
        QVERIFY(!mode.testFlag(QFileDevice::WriteGroup));
    }

    void aServerAlwaysHasItsTeacherRole()
    {
        SERVER_ONLY();
        TestDatabase database;
        // Gives the test database the role that makes it a teacher's server.
        QVERIFY(TeacherRole::grant(database));
        QCOMPARE(TeacherAccess::kindFor(database.address()), TeacherAccess::Kind::ServerRole);
        TeacherAccess access;
        // Before sign-in the server kind does not admit, and reading uses the pupil's own address.
        QVERIFY(!access.admits(database.address()));
        QCOMPARE(access.readingAddress(database.address()), database.address());

        QCOMPARE(access.signIn(database.address(), Password), TeacherAccess::Outcome::SignedIn);
        QVERIFY(access.admits(database.address()));
        const PostgresAddress reading
            = PostgresAddress::parse(access.readingAddress(database.address()));
        QCOMPARE(reading.user(), TeacherAccess::ServerRole);
        QCOMPARE(reading.identity().section(QLatin1Char('@'), 1),
            PostgresAddress::parse(database.address()).identity().section(QLatin1Char('@'), 1));
        // The password is kept apart from the address and is given only by serverPassword.
        QVERIFY(!access.readingAddress(database.address()).contains(Password));
        QCOMPARE(access.serverPassword(), Password);

        // Signing out drops the kept password and brings reading back to the original address.
        access.signOut();
        QVERIFY(access.serverPassword().isEmpty());
        QCOMPARE(access.readingAddress(database.address()), database.address());
    }

    // The tests' server trusts its local connections; for this one role it asks the password
    // (a line of its own at the head of the server's pg_hba.conf), so that a connection
    // without the right one is refused. A connection kept open for the right password must not
    // serve a later one made with another.
    void aPasswordReachesTheServerAndKeepsItsConnectionsApart()
    {
        SERVER_ONLY();
        TestDatabase database;
        const QString role = QStringLiteral("raqim_checked");
        // Puts a scram-sha-256 line for the role at the head of pg_hba.conf unless the file
        // already names the role, then reloads. COPY in csv with control characters as delimiter
        // and quote writes each line as it is, and NULLIF turns empty lines into NULL, which csv
        // writes as nothing rather than as a quoted empty string.
        QVERIFY(database
                    .exec(QStringLiteral(
                        "DO $$ DECLARE hba text := current_setting('hba_file'); old text;"
                        " BEGIN old := pg_read_file(hba);"
                        " IF position('%1' IN old) = 0 THEN EXECUTE format("
                        "'COPY (SELECT NULLIF(line, '''') FROM unnest(string_to_array(%L, E''\n''))"
                        " WITH ORDINALITY AS t(line, n) ORDER BY n) TO %L WITH (FORMAT csv,"
                        " DELIMITER E''\x02'', QUOTE E''\x01'')',"
                        " 'host all %1 127.0.0.1/32 scram-sha-256' || E'\n' || old, hba);"
                        " PERFORM pg_reload_conf(); END IF; END $$")
                              .arg(role))
                    .isActive());
        // Creates the role only if missing, so a rerun against the same server does not fail.
        QVERIFY(database
                    .exec(QStringLiteral(
                        "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1')"
                        " THEN CREATE ROLE %1 LOGIN; END IF; END $$")
                              .arg(role))
                    .isActive());
        database.exec(QStringLiteral("ALTER ROLE %1 PASSWORD '%2'").arg(role, Password));
        database.exec(
            QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(database.schema(), role));
        {
            // The scope closes this connection once the table exists and holds Ali.
            TraineeDatabase trainees(database.location());
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.addTrainee(QStringLiteral("Ali")));
        }
        // ON ALL TABLES covers only tables that exist, so it must come after the table is made.
        database.exec(QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2")
                          .arg(database.schema(), role));

        QUrl url(database.address());
        url.setUserName(role);
        const RecordsLocation checked
            = RecordsLocation::onServer(url.toString(QUrl::FullyEncoded), database.folder());
        // Reports None when Ali is found over a read-only connection, otherwise the database's own
        // failure.
        const auto lookUp = [](const RecordsLocation &location) {
            TraineeDatabase trainees(location);
            trainees.setReadOnlyUse();
            trainees.openTraineeTable();
            return trainees.findTrainee(QStringLiteral("Ali")) == TraineeDatabase::Lookup::Found
                ? TraineeDatabase::Failure::None
                : trainees.failure();
        };
        // The server reads its pg_hba.conf again a moment after it is told to.
        QTRY_COMPARE_WITH_TIMEOUT(lookUp(checked), TraineeDatabase::Failure::Refused, 10000);
        // Right and wrong passwords alternate, so a connection opened with the right one that was
        // reused for the wrong one or for none would give None where Refused is expected.
        QCOMPARE(lookUp(checked.withPassword(Wrong)), TraineeDatabase::Failure::Refused);
        QCOMPARE(lookUp(checked.withPassword(Password)), TraineeDatabase::Failure::None);
        QCOMPARE(lookUp(checked.withPassword(Wrong)), TraineeDatabase::Failure::Refused);
        QCOMPARE(lookUp(checked), TraineeDatabase::Failure::Refused);
        QCOMPARE(lookUp(checked.withPassword(Password)), TraineeDatabase::Failure::None);
    }

    void aServerThatDoesNotAnswerSaysSoAndNothingOfThePassword()
    {
        SERVER_ONLY();
        TeacherAccess access;
        // Port 1 with connect_timeout=2 gives a quick failure to connect.
        const QString nowhere
            = QStringLiteral("postgresql://raqim_lab@127.0.0.1:1/raqim?connect_timeout=2");
        const TeacherAccess::Outcome outcome = access.signIn(nowhere, Password);
        QCOMPARE(outcome, TeacherAccess::Outcome::Unreachable);
        QVERIFY(!access.isSignedIn());
        QVERIFY(!TeacherAccess::refusal(outcome).contains(Password));
    }
};

// No GUI is needed, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTeacherAccess)
#include "tst_teacheraccess.moc"
