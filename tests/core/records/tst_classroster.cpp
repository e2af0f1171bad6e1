// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The classes and their rosters on either engine: Text.mdb in a temporary folder, or, with
// RAQIM_TEST_DATABASE(_FILE) set, a PostgreSQL server (testdatabase.h).
#include "classroster.h"
#include "classtables.h"
#include "recordsschema.h"
#include "rosterimport.h"
#include "testdatabase.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QTest>
#include <memory>

// Registers Outcome with Qt's meta-type system so it can travel in a QVariant.
Q_DECLARE_METATYPE(ClassRoster::Outcome)

namespace {

using Outcome = ClassRoster::Outcome;
using Reason = RosterReport::Reason;

// Two class names that differ only in their last letter, used across the tests.
const QString FifthA = QStringLiteral("الصف الخامس أ");
const QString FifthB = QStringLiteral("الصف الخامس ب");

// Gives each Reason the short text used in the expected refusal lines, such as "4: blank". A value
// the switch does not list gives an empty string.
QString reasonName(Reason reason)
{
    switch (reason) {
    case Reason::Blank:
        return QStringLiteral("blank");
    case Reason::NotStorable:
        return QStringLiteral("not storable");
    case Reason::SeveralLines:
        return QStringLiteral("several lines");
    case Reason::Visitor:
        return QStringLiteral("visitor");
    case Reason::SeveralColumns:
        return QStringLiteral("several columns");
    case Reason::UnclosedQuote:
        return QStringLiteral("unclosed quote");
    }
    return QString();
}

// "line: reason" for each refusal, in order.
QStringList refusals(const RosterReport &report)
{
    QStringList lines;
    // Each refusal keeps its line in the CSV, counting from 1 and including a header line.
    for (const RosterReport::Refusal &refusal : report.refused)
        lines << QStringLiteral("%1: %2").arg(refusal.line).arg(reasonName(refusal.reason));
    return lines;
}

} // namespace

// Each test starts on a fresh database whose records are already open and hold Ali and عمر.
class TestClassRoster : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestDatabase> m_database;
    // The records opened on m_database's location; they are released before it in cleanup.
    std::unique_ptr<TraineeDatabase> m_records;

    // Logs a failed opening instead of failing the test, since QVERIFY cannot be used in a helper
    // that returns a value; the test's later checks then fail.
    std::unique_ptr<TraineeDatabase> opened(const RecordsLocation &location)
    {
        auto records = std::make_unique<TraineeDatabase>(location);
        if (!records->openTraineeTable())
            qWarning() << "the records did not open:" << records->englishFailure();
        return records;
    }

    // Returns 0 when the class was not made, so callers check for an id above 0.
    qint64 made(const QString &name)
    {
        qint64 id = 0;
        const Outcome outcome = ClassRoster(*m_records).make(name, &id);
        if (outcome != Outcome::Done)
            qWarning() << "the class was not made:" << name << m_records->englishFailure();
        return id;
    }

    // The names come in the order the roster reads the classes, which the tests compare as given.
    QStringList classNames()
    {
        QVector<ClassRoster::Class> classes;
        if (!ClassRoster(*m_records).classes(&classes))
            qWarning() << "the classes were not read:" << m_records->englishFailure();
        QStringList names;
        for (const ClassRoster::Class &found : classes)
            names << found.name;
        return names;
    }

    QStringList members(qint64 id)
    {
        QStringList names;
        if (!ClassRoster(*m_records).members(id, &names))
            qWarning() << "the roster was not read:" << m_records->englishFailure();
        return names;
    }

    QStringList classesOf(const QString &trainee)
    {
        QVector<ClassRoster::Class> classes;
        if (!ClassRoster(*m_records).classesOf(trainee, &classes))
            qWarning() << "the trainee's classes were not read:" << m_records->englishFailure();
        QStringList names;
        for (const ClassRoster::Class &found : classes)
            names << found.name;
        return names;
    }

private Q_SLOTS:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        // A failed opening is logged by opened, and addTrainee below then fails the test.
        m_records = opened(m_database->location());
        QVERIFY(m_records->addTrainee(QStringLiteral("Ali")));
        QVERIFY(m_records->addTrainee(QStringLiteral("عمر")));
    }
    void cleanup()
    {
        // The records go first, while the database they were opened on still exists.
        m_records.reset();
        m_database.reset();
    }

    void classesAreMadeRenamedAndRemoved()
    {
        ClassRoster roster(*m_records);
        // The spaces around the name are dropped: classNames below shows FifthA bare.
        const qint64 fifth = made(QStringLiteral("  ") + FifthA + QStringLiteral(" "));
        const qint64 latin = made(QStringLiteral("Class A"));
        QVERIFY(fifth > 0 && latin > 0 && fifth != latin);
        // In the order of Arabic, its own script first.
        QCOMPARE(classNames(), (QStringList { FifthA, QStringLiteral("Class A") }));

        // One name, once: spaces around it and letter case aside.
        qint64 again = 0;
        // A name is taken when it matches after trimming and ignoring letter case, both on make
        // and on rename to another class's name.
        QCOMPARE(roster.make(FifthA + QStringLiteral("  "), &again), Outcome::NameTaken);
        QCOMPARE(roster.make(QStringLiteral("CLASS a"), &again), Outcome::NameTaken);
        QCOMPARE(roster.rename(latin, FifthA), Outcome::NameTaken);
        // A class may take its own name in other letter case.
        QCOMPARE(roster.rename(latin, QStringLiteral("class A")), Outcome::Done);
        // Renaming frees FifthA, which made() below takes again.
        QCOMPARE(roster.rename(fifth, FifthB), Outcome::Done);
        QCOMPARE(classNames(), (QStringList { FifthB, QStringLiteral("class A") }));
        // The old name is free again.
        QVERIFY(made(FifthA) > 0);

        // Gives the class a member, so removing it also shows the membership rows go.
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("Ali")), Outcome::Done);
        QCOMPARE(roster.remove(fifth), Outcome::Done);
        QCOMPARE(classNames(), (QStringList { FifthA, QStringLiteral("class A") }));
        // Once removed, the id gives NoSuchClass for every change.
        QCOMPARE(roster.remove(fifth), Outcome::NoSuchClass);
        QCOMPARE(roster.rename(fifth, QStringLiteral("x")), Outcome::NoSuchClass);
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("Ali")), Outcome::NoSuchClass);
        // The trainees stay in the records, in no class.
        QCOMPARE(m_records->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QVERIFY(classesOf(QStringLiteral("Ali")).isEmpty());
        // No membership row survives the class it belonged to.
        QCOMPARE(
            m_database->value(QStringLiteral("SELECT COUNT(*) FROM raqim_class_members")).toInt(),
            0);
    }

    void namesTheRecordsWouldNotTakeAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << QStringLiteral("   ");
        QTest::newRow("two lines") << QStringLiteral("Ali\nOmar");
        // The leading space is trimmed, so this is still the visitors' name.
        QTest::newRow("the visitors' record") << QStringLiteral(" Unknown User");
    }

    void namesTheRecordsWouldNotTakeAreRefused()
    {
        QFETCH(QString, name);
        ClassRoster roster(*m_records);
        qint64 id = 0;
        // One bad name is refused by make, rename and addTrainee alike. Afterwards only FifthA
        // exists and its roster is empty, so no refusal wrote anything.
        QCOMPARE(roster.make(name, &id), Outcome::BadName);
        const qint64 fifth = made(FifthA);
        QCOMPARE(roster.rename(fifth, name), Outcome::BadName);
        QCOMPARE(roster.addTrainee(fifth, name), Outcome::BadName);
        QCOMPARE(classNames(), QStringList { FifthA });
        QVERIFY(members(fifth).isEmpty());
    }

    void aTraineeMayBeInTwoClasses()
    {
        ClassRoster roster(*m_records);
        const qint64 fifth = made(FifthA);
        const qint64 chess = made(QStringLiteral("نادي الشطرنج"));
        // " ALI " finds Ali after trimming and ignoring letter case.
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral(" ALI ")), Outcome::Done);
        QCOMPARE(roster.addTrainee(chess, QStringLiteral("ali")), Outcome::Done);
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("Ali")), Outcome::AlreadyThere);
        // Set to true first, so the check below proves addTrainee writes false for a name already
        // in the records.
        bool newTrainee = true;
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("عمر"), &newTrainee), Outcome::Done);
        QVERIFY(!newTrainee);
        // A new name joins the records as the sign-in adds one.
        QCOMPARE(roster.addTrainee(chess, QStringLiteral("  سارة"), &newTrainee), Outcome::Done);
        QVERIFY(newTrainee);
        QCOMPARE(m_records->findTrainee(QStringLiteral("سارة")), TraineeDatabase::Lookup::Found);
        QCOMPARE(m_records->currentRecord().name, QStringLiteral("سارة"));
        // The new trainee starts at level 1.
        QCOMPARE(m_records->readTraineeLevel(), 1);

        // The records' own spelling of the name.
        QCOMPARE(members(fifth), (QStringList { QStringLiteral("عمر"), QStringLiteral("Ali") }));
        QCOMPARE(members(chess), (QStringList { QStringLiteral("سارة"), QStringLiteral("Ali") }));
        QCOMPARE(classesOf(QStringLiteral("ALI")),
            (QStringList { FifthA, QStringLiteral("نادي الشطرنج") }));

        // Removal matches the name the same way: trailing space and lower case still find Ali.
        QCOMPARE(roster.removeTrainee(fifth, QStringLiteral("ali ")), Outcome::Done);
        QCOMPARE(members(fifth), QStringList { QStringLiteral("عمر") });
        QCOMPARE(classesOf(QStringLiteral("Ali")), QStringList { QStringLiteral("نادي الشطرنج") });
        // Removing someone no longer in the class still reports Done.
        QCOMPARE(roster.removeTrainee(fifth, QStringLiteral("Ali")), Outcome::Done);
    }

    // Columns: the file's bytes, the names added, those already in the class, and the refusals as
    // "line: reason".
    void aCsvRosterIsImported_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("alreadyThere");
        QTest::addColumn<QStringList>("refused");

        // The byte order mark is dropped and CRLF is read as a line end. The empty line is skipped
        // without a refusal, the quotes around هدى are removed, and " ALI " is stored as the
        // records spell it.
        QTest::newRow("a name a line, with a byte order mark")
            << QByteArray("\xEF\xBB\xBF")
                + QStringLiteral("سارة\r\n  ALI \r\n\r\n\"هدى\"\n").toUtf8()
            << QStringList { QStringLiteral("سارة"), QStringLiteral("Ali"), QStringLiteral("هدى") }
            << QStringList() << QStringList();
        QTest::newRow("a name column among others, quoted")
            << QStringLiteral("id,grade,Name\n1,5,\"Smith, Jo\"\n2,5,\"Jo \"\"JJ\"\" Ray\"\n"
                              "3,5,\n,,\n4\n")
                   .toUtf8()
            << QStringList { QStringLiteral("Smith, Jo"), QStringLiteral("Jo \"JJ\" Ray") }
            << QStringList()
            << QStringList { QStringLiteral("4: blank"), QStringLiteral("6: blank") };
        QTest::newRow("a spreadsheet's semicolons")
            << QByteArray("\xEF\xBB\xBF") + QStringLiteral("name;grade\r\nسارة;5\r\n").toUtf8()
            << QStringList { QStringLiteral("سارة") } << QStringList() << QStringList();
        QTest::newRow("duplicates and bad lines")
            << QStringLiteral("عمر\nSara\nSARA\nunknown user\n\"Hind\nTwo,Three\nHind,\n   \n")
                   .toUtf8()
            << QStringList { QStringLiteral("Sara"), QStringLiteral("Hind") }
            << QStringList { QStringLiteral("عمر"), QStringLiteral("SARA") }
            << QStringList { QStringLiteral("4: visitor"), QStringLiteral("5: unclosed quote"),
                   QStringLiteral("6: several columns") };
    }

    void aCsvRosterIsImported()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, added);
        QFETCH(QStringList, alreadyThere);
        QFETCH(QStringList, refused);
        ClassRoster roster(*m_records);
        const qint64 fifth = made(FifthA);
        // Puts عمر in the class first, so a file naming him reports him as already there.
        QCOMPARE(roster.addTrainee(fifth, QStringLiteral("عمر")), Outcome::Done);

        RosterReport report;
        QCOMPARE(RosterImport(roster).import(fifth, csv, &report), RosterImport::Outcome::Done);
        QCOMPARE(report.added, added);
        QCOMPARE(report.alreadyThere, alreadyThere);
        QCOMPARE(refusals(report), refused);
        // Both lists are sorted, since the roster keeps its own order.
        QStringList roll = added;
        roll << QStringLiteral("عمر");
        std::sort(roll.begin(), roll.end());
        QStringList stored = members(fifth);
        std::sort(stored.begin(), stored.end());
        QCOMPARE(stored, roll);
        // Ali was in the records already; the others are new to them.
        QCOMPARE(report.newTrainees.contains(QStringLiteral("Ali")), false);
        // Every added name but Ali is new to the records. For example, the first row adds three
        // names, and two of them are new.
        QCOMPARE(
            report.newTrainees.size(), added.size() - int(added.contains(QStringLiteral("Ali"))));
    }

    void aFileNotInUtf8IsNotTaken_data()
    {
        QTest::addColumn<QByteArray>("csv");
        // "علي" in the Arabic code page of older spreadsheets, and in UTF-16.
        QTest::newRow("windows-1256") << QByteArray("\xD9\xE1\xED\r\nAli\r\n");
        QTest::newRow("utf-16") << QByteArray("\xFF\xFE\x39\x06\x44\x06\x4A\x06", 8);
    }

    void aFileNotInUtf8IsNotTaken()
    {
        QFETCH(QByteArray, csv);
        ClassRoster roster(*m_records);
        const qint64 fifth = made(FifthA);
        RosterReport report;
        // A file that is not UTF-8 is refused as a whole, and nobody joins the class.
        QCOMPARE(RosterImport(roster).import(fifth, csv, &report), RosterImport::Outcome::NotUtf8);
        QVERIFY(members(fifth).isEmpty());
    }

    void anImportFailingMidwayLeavesNothing()
    {
        ClassRoster roster(*m_records);
        const qint64 fifth = made(FifthA);
        // The records refuse one member, after the names before it were taken.
        if (TestDatabase::onServer()) {
            m_database->exec(QStringLiteral(
                "CREATE FUNCTION refuse_member() RETURNS trigger LANGUAGE plpgsql AS $$BEGIN "
                "IF NEW.trainee_key = 'boom' THEN RAISE EXCEPTION 'refused'; END IF; "
                "RETURN NEW; END$$"));
            m_database->exec(QStringLiteral("CREATE TRIGGER refuse_member BEFORE INSERT ON "
                                            "raqim_class_members FOR EACH ROW EXECUTE FUNCTION "
                                            "refuse_member()"));
        } else {
            m_database->exec(QStringLiteral(
                "CREATE TRIGGER refuse_member BEFORE INSERT ON raqim_class_members "
                "WHEN NEW.trainee_key = 'boom' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
            m_database->close();
        }
        RosterReport report;
        // New One and Ali are taken before Boom is refused, so the empty results below show the
        // whole import is undone.
        QCOMPARE(RosterImport(roster).import(
                     fifth, QByteArray("New One\nAli\nBoom\nNew Two\n"), &report),
            RosterImport::Outcome::Failed);
        QVERIFY(report.added.isEmpty());
        QVERIFY(members(fifth).isEmpty());
        // The undo also covers trainees the import had just added to the records.
        QCOMPARE(
            m_records->findTrainee(QStringLiteral("New One")), TraineeDatabase::Lookup::NotFound);
        QCOMPARE(m_records->findTrainee(QStringLiteral("Boom")), TraineeDatabase::Lookup::NotFound);
    }

    // Records of the version before the classes: opened again, they are given the tables.
    void recordsOfTheVersionBeforeAreGivenTheClasses()
    {
        // Gives the class tables data before they are dropped, as in real records.
        QVERIFY(made(FifthA) > 0);
        m_records.reset();
        m_database->exec(QStringLiteral("DROP TABLE raqim_assignments"));
        m_database->exec(QStringLiteral("DROP TABLE raqim_class_members"));
        m_database->exec(QStringLiteral("DROP TABLE raqim_classes"));
        m_database->exec(QStringLiteral("UPDATE raqim_schema SET version = 4"));
        m_database->close();
        // On a server, as another PC would: this one knows the schema checked already.
        RecordsLocation location = m_database->location();
        if (TestDatabase::onServer()) {
            location = RecordsLocation::onServer(
                m_database->address() + QStringLiteral("&sslmode=disable"), m_database->folder());
        }
        m_records = opened(location);
        // Opening the records brings the schema up to the current version.
        QCOMPARE(m_database->value(QStringLiteral("SELECT MAX(version) FROM raqim_schema")).toInt(),
            RecordsSchema::Version);
        // The recreated tables start without classes and take new ones, with members, as usual.
        QVERIFY(classNames().isEmpty());
        const qint64 fifth = made(FifthA);
        QCOMPARE(ClassRoster(*m_records).addTrainee(fifth, QStringLiteral("Ali")), Outcome::Done);
        QCOMPARE(classesOf(QStringLiteral("Ali")), QStringList { FifthA });
    }
};

QTEST_GUILESS_MAIN(TestClassRoster)
#include "tst_classroster.moc"
