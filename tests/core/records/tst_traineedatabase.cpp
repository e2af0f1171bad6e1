// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The trainee database on either engine: Text.mdb in a temporary folder, or, with
// RAQIM_TEST_DATABASE(_FILE) set, a PostgreSQL server (testdatabase.h). What only a file can show
// (its format, its locks, damage) is skipped on the server, and what only a server can show (its
// schema and accounts, a network that goes away) on the file.
#include "attempt.h"
#include "checks.h"
#include "lessoncatalogue.h"
#include "pendingwritessender.h"
#include "postgresaddress.h"
#include "recordsschema.h"
#include "recordwriterscores.h"
#include "scoretext.h"
#include "serverproxy.h"
#include "testdatabase.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <future>
#include <memory>

namespace {

const QString Visitor = QStringLiteral("unknown user");
const LessonProgress Progress = LessonCatalogue::progress();

// A second, plain connection to the file, to arrange what the program itself never writes
// and to read back what it stored.
class RawTable
{
public:
    explicit RawTable(const QString &path)
        : m_name(QStringLiteral("raw-%1").arg(++serial))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    ~RawTable()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    QSqlQuery exec(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (!query.exec())
            qWarning() << "raw statement failed:" << sql;
        return query;
    }

    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query = exec(sql, values);
        return query.next() ? query.value(0) : QVariant();
    }

private:
    static inline int serial = 0;
    QString m_name;
};

QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    CHECK_VERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return true;
}

QStringList tableColumns(RawTable &raw)
{
    QStringList columns;
    QSqlQuery query = raw.exec(QStringLiteral("SELECT name FROM pragma_table_info('جدول1')"));
    while (query.next())
        columns << query.value(0).toString();
    return columns;
}

// A table as a hand-made copy or an older tool left it: the record's fields, no key column.
void createTableWithoutKey(RawTable &raw)
{
    QStringList columns { QStringLiteral("\"User Name\" TEXT"),
        QStringLiteral("\"Level\" INTEGER") };
    for (int n = 1; n <= 14; ++n)
        columns << QStringLiteral("\"test%1\" REAL").arg(n);
    raw.exec(QStringLiteral("CREATE TABLE \"جدول1\" (%1, \"Remark\" TEXT)").arg(columns.join(',')));
    raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"test2\") "
                            "VALUES ('Émile', 3, 88.5)"));
}

// Another copy of the program on the same file, started by the test (recordwriter.cpp).
class Writer
{
public:
    explicit Writer(const QStringList &arguments)
    {
        m_process.setProgram(QStringLiteral(RECORDWRITER_PATH));
        m_process.setArguments(arguments + QStringList { QStringLiteral("--go") });
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
    }
    ~Writer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    // Waits until the writer has opened the file and waits for the word to go.
    bool ready()
    {
        while (!m_process.canReadLine()) {
            CHECK_VERIFY(m_process.waitForReadyRead(60000));
        }
        CHECK_COMPARE(m_process.readLine().trimmed(), QByteArray("ready"));
        return true;
    }
    void go() { m_process.write("go\n"); }
    // Gives the word to go and waits for the first write confirmed.
    bool goAndWrite()
    {
        go();
        CHECK_VERIFY(m_process.waitForBytesWritten(10000));
        while (!m_process.canReadLine())
            CHECK_VERIFY(m_process.waitForReadyRead(60000));
        CHECK_VERIFY(m_process.readLine().startsWith("ok "));
        return true;
    }

    // Every line the writer printed, once it has ended on its own.
    bool finish(QStringList *lines)
    {
        CHECK_VERIFY(m_process.waitForFinished(120000));
        *lines = QString::fromUtf8(m_process.readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        CHECK_COMPARE(m_process.exitStatus(), QProcess::NormalExit);
        return true;
    }

private:
    QProcess m_process;
};

// Runs writers that start their writes together and returns what each printed.
bool runTogether(const QList<QStringList> &arguments, QList<QStringList> *lines)
{
    std::vector<std::unique_ptr<Writer>> writers;
    for (const QStringList &writer : arguments)
        writers.push_back(std::make_unique<Writer>(writer));
    for (auto &writer : writers)
        CHECK_VERIFY(writer->ready());
    for (auto &writer : writers)
        writer->go();
    lines->clear();
    for (auto &writer : writers) {
        QStringList printed;
        CHECK_VERIFY(writer->finish(&printed));
        lines->append(printed);
    }
    return true;
}

bool runTogether(const QStringList &first, const QStringList &second, QStringList *firstLines,
    QStringList *secondLines)
{
    QList<QStringList> lines;
    CHECK_VERIFY(runTogether({ first, second }, &lines));
    *firstLines = lines.at(0);
    *secondLines = lines.at(1);
    return true;
}

// Lessons 1 to 14 shared out among count writers, each a run of lessons of its own.
QList<QPair<int, int>> lessonShares(int count)
{
    QList<QPair<int, int>> shares;
    int next = 1;
    for (int writer = 0; writer < count; ++writer) {
        const int size = 14 / count + (writer < 14 % count ? 1 : 0);
        shares.append({ next, next + size - 1 });
        next += size;
    }
    return shares;
}

} // namespace

// The account a lab's PCs log in as: it may use the tests' schema and nothing more until it is
// granted more; it goes, with what it was granted, however the test ends.
struct LabRole
{
    LabRole(TestDatabase &server, const QString &schema)
        : server(server)
        , name(QStringLiteral("lab_") + schema)
    {
        server.exec(QStringLiteral("CREATE ROLE %1 LOGIN").arg(name));
        server.exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, name));
    }
    ~LabRole()
    {
        server.exec(QStringLiteral("DROP OWNED BY %1").arg(name));
        server.exec(QStringLiteral("DROP ROLE %1").arg(name));
    }
    LabRole(const LabRole &) = delete;
    LabRole &operator=(const LabRole &) = delete;

    // The records as a PC logging in as this account finds them.
    RecordsLocation location(const QString &serverAddress, const QString &folder) const
    {
        QUrl address(serverAddress);
        address.setUserName(name);
        return RecordsLocation::onServer(address.toString(QUrl::FullyEncoded), folder);
    }

    TestDatabase &server;
    const QString name;
};

class TestTraineeDatabase : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestDatabase> m_database;

    QString folder() const { return m_database->folder(); }
    QString file() const { return m_database->file(); }
    // What the record writers are given: the folder of the file, or the server's address.
    QString where() const
    {
        return TestDatabase::onServer() ? m_database->address() : m_database->folder();
    }
    // Statements beside the program's, on either engine.
    TestDatabase &raw() { return *m_database; }
    // The test's records as a PC of a login role of its own (made here, a superuser) sees them.
    RecordsLocation asRole(const QString &role)
    {
        raw().exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        raw().exec(QStringLiteral("CREATE ROLE %1 LOGIN SUPERUSER").arg(role));
        QString address = m_database->address();
        address.replace(QStringLiteral("postgres@"), role + QLatin1Char('@'));
        return RecordsLocation::onServer(address, m_database->folder());
    }

    std::unique_ptr<TraineeDatabase> opened() { return opened(m_database->location()); }
    static std::unique_ptr<TraineeDatabase> opened(const RecordsLocation &location)
    {
        auto database = std::make_unique<TraineeDatabase>(location);
        if (!database->openTraineeTable())
            qWarning() << database->failureMessage();
        return database;
    }

    // The test's server through a relay the test can cut.
    RecordsLocation throughProxy(const ServerProxy &proxy) const
    {
        QUrl url(m_database->address());
        url.setPort(proxy.port());
        return RecordsLocation::onServer(url.toString(QUrl::FullyEncoded), folder());
    }
    quint16 serverPort() const { return PostgresAddress::parse(m_database->address()).port(); }

    // The trainee's stored score of lesson, as the report shows it.
    static QString storedScore(TraineeDatabase &database, const QString &name, int lesson)
    {
        if (database.findTrainee(name) != TraineeDatabase::Lookup::Found)
            return QStringLiteral("no record");
        return database.readTestScores().value(lesson - 1);
    }

private Q_SLOTS:
    void init() { m_database = std::make_unique<TestDatabase>(); }
    void cleanup() { m_database.reset(); }

    void missingFileIsCreatedEmptyAndKeepsWhatIsAdded()
    {
        QVERIFY(!QFileInfo::exists(file()));
        {
            auto database = opened();
            QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
            QCOMPARE(
                database->findTrainee(QStringLiteral("علي")), TraineeDatabase::Lookup::NotFound);
            QVERIFY(database->addTrainee(QStringLiteral("  علي  ")));
        }
        auto reopened = opened();
        QCOMPARE(reopened->findTrainee(QStringLiteral("علي")), TraineeDatabase::Lookup::Found);
        QCOMPARE(reopened->currentRecord().name, QStringLiteral("علي"));
        QCOMPARE(reopened->readTraineeLevel(), 1);
        QCOMPARE(reopened->readTestScores(), QStringList(14, QString()));
        // The schema says which version made it, once.
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM raqim_schema")).toInt(), 1);
        QCOMPARE(raw().value(QStringLiteral("SELECT version FROM raqim_schema")).toInt(),
            RecordsSchema::Version);
    }

    void namesAreFoundByTheirTrimmedCaseFoldedForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<bool>("found");
        QTest::newRow("Latin case") << QStringLiteral("Ali") << QStringLiteral("ALI") << true;
        QTest::newRow("accented case")
            << QStringLiteral("Émile") << QStringLiteral("émile") << true;
        QTest::newRow("Greek case") << QStringLiteral("Σοφία") << QStringLiteral("σοφία") << true;
        QTest::newRow("Cyrillic case")
            << QStringLiteral("Ольга") << QStringLiteral("ОЛЬГА") << true;
        QTest::newRow("surrounding spaces")
            << QStringLiteral("Ali") << QStringLiteral("  Ali ") << true;
        QTest::newRow("stored with spaces")
            << QStringLiteral(" سارة  ") << QStringLiteral("سارة") << true;
        QTest::newRow("Arabic exactly") << QStringLiteral("أحمد") << QStringLiteral("أحمد") << true;
        QTest::newRow("hamza differs") << QStringLiteral("أحمد") << QStringLiteral("احمد") << false;
        QTest::newRow("inner spaces count")
            << QStringLiteral("Ali Omar") << QStringLiteral("Ali  Omar") << false;
        QTest::newRow("tab is not trimmed")
            << QStringLiteral("Ali\t") << QStringLiteral("Ali") << false;
        QTest::newRow("accent is not dropped")
            << QStringLiteral("Émile") << QStringLiteral("Emile") << false;
        QTest::newRow("single quote")
            << QStringLiteral("O'Brien") << QStringLiteral("o'brien") << true;
        QTest::newRow("looks like SQL")
            << QStringLiteral("x' OR '1'='1") << QStringLiteral("x' OR '1'='1") << true;
        QTest::newRow("SQL does not match others")
            << QStringLiteral("Ali") << QStringLiteral("x' OR '1'='1") << false;
        QTest::newRow("statement in a name")
            << QStringLiteral("a\"); DROP TABLE \"جدول1\"; --")
            << QStringLiteral("a\"); DROP TABLE \"جدول1\"; --") << true;
        QTest::newRow("percent and underscore")
            << QStringLiteral("50%_a") << QStringLiteral("50%_b") << false;
        QTest::newRow("control characters")
            << QStringLiteral("a\x01\x1b b") << QStringLiteral("a\x01\x1b b") << true;
        QTest::newRow("bidi controls") << QStringLiteral("\u202Eعلي\u2067x\u2069")
                                       << QStringLiteral("\u202Eعلي\u2067x\u2069") << true;
        QTest::newRow("bidi control matters")
            << QStringLiteral("\u202Eعلي") << QStringLiteral("علي") << false;
        QTest::newRow("embedded NUL")
            << QString::fromUtf16(u"ab\u0000cd", 5) << QString::fromUtf16(u"ab\u0000cd", 5) << true;
        QTest::newRow("NUL does not end the name")
            << QString::fromUtf16(u"ab\u0000cd", 5) << QStringLiteral("ab") << false;
        QTest::newRow("10 000 characters")
            << QString(10000, QChar(0x0628)) << QString(10000, QChar(0x0628)) << true;
        QTest::newRow("one character short")
            << QString(10000, QChar(0x0628)) << QString(9999, QChar(0x0628)) << false;
    }

    void namesAreFoundByTheirTrimmedCaseFoldedForm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, searched);
        QFETCH(bool, found);
        if (TestDatabase::onServer() && stored.contains(QChar(0))) {
            // A server's text cannot hold NUL, and its driver would cut the name short at it:
            // such a name is refused whole, and never found as another.
            auto database = opened();
            QVERIFY(!database->addTrainee(stored));
            QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
            QVERIFY(!database->recordTestScore(stored, 1, 80, Progress));
            QVERIFY(database->addTrainee(QStringLiteral("ab")));
            QCOMPARE(database->findTrainee(stored), TraineeDatabase::Lookup::NotFound);
            QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
            return;
        }
        {
            auto database = opened();
            QVERIFY(database->addTrainee(stored));
        }
        auto database = opened();
        QCOMPARE(database->findTrainee(searched),
            found ? TraineeDatabase::Lookup::Found : TraineeDatabase::Lookup::NotFound);
        const QString kept = TraineeName::trimmed(stored);
        if (found)
            QCOMPARE(database->currentRecord().name, kept);
        // Whatever the name held, the table is intact and holds exactly the one record.
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
        QCOMPARE(
            raw().value(QStringLiteral("SELECT \"User Name\" FROM \"جدول1\"")).toString(), kept);
    }

    void fileNameIsMatchedWithoutRegardToCase()
    {
        FILE_ONLY();
        const QString lowerCase = folder() + QStringLiteral("text.mdb");
        {
            auto database = opened();
            QVERIFY(database->addTrainee(QStringLiteral("Ali")));
        }
        QVERIFY(QFile::rename(file(), lowerCase));
        auto database = opened();
        QCOMPARE(database->filePath(), lowerCase);
        QCOMPARE(database->findTrainee(QStringLiteral("ali")), TraineeDatabase::Lookup::Found);
        QVERIFY(!QFileInfo::exists(file()));
    }

    void aNameStoredTwiceGivesTheFirstRecordInTableOrder()
    {
        // A server's key is unique: no name is stored twice there.
        FILE_ONLY();
        opened();
        RawTable raw(file());
        for (int level : { 7, 3 }) {
            raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") "
                                    "VALUES ('Ali', ?, 'ali')"),
                { level });
        }
        auto database = opened();
        QCOMPARE(database->findTrainee(QStringLiteral("ALI")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->readTraineeLevel(), 7);

        QVERIFY(database->recordTestScore(QStringLiteral("Ali"), 2, 50, Progress));
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(\"Test2\") FROM \"جدول1\"")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("SELECT \"Test2\" FROM \"جدول1\" ORDER BY rowid LIMIT 1"))
                     .toDouble(),
            50.0);
    }

    void testScores_data()
    {
        QTest::addColumn<int>("storedLevel"); // 0: no record yet
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("expectedLevel");
        QTest::addColumn<QString>("expectedText");
        // The visitors' shared record, which every lesson is open to, on either engine; a pupil's
        // level rises on a server only from the lesson reached (tst_serverroles).
        QTest::newRow("new record, fail") << 0 << 5 << 40.0 << 5 << QStringLiteral("40");
        QTest::newRow("new record, pass") << 0 << 5 << 80.5 << 6 << QStringLiteral("80.5");
        QTest::newRow("exactly 60 passes") << 1 << 1 << 60.0 << 2 << QStringLiteral("60");
        QTest::newRow("59.99 does not") << 1 << 1 << 59.99 << 1 << QStringLiteral("59.99");
        QTest::newRow("fail keeps the level") << 4 << 4 << 12.5 << 4 << QStringLiteral("12.5");
        QTest::newRow("retake keeps a higher level")
            << 10 << 3 << 75.0 << 10 << QStringLiteral("75");
        QTest::newRow("pass raises the level") << 3 << 3 << 72.33 << 4 << QStringLiteral("72.33");
        QTest::newRow("test 14 gives level 15") << 14 << 14 << 100.0 << 15 << QStringLiteral("100");
        QTest::newRow("two decimals kept") << 2 << 2 << 60.8 << 3 << QStringLiteral("60.8");
        QTest::newRow("rounded to two decimals")
            << 2 << 2 << 72.333 << 3 << QStringLiteral("72.33");
        QTest::newRow("zero is a score") << 2 << 2 << 0.0 << 2 << QStringLiteral("0");
    }

    void testScores()
    {
        QFETCH(int, storedLevel);
        QFETCH(int, lesson);
        QFETCH(double, score);
        QFETCH(int, expectedLevel);
        QFETCH(QString, expectedText);
        {
            auto database = opened();
            if (storedLevel > 0) {
                QVERIFY(database->addTrainee(Visitor));
                raw().exec(QStringLiteral("UPDATE \"جدول1\" SET \"Level\" = ?"), { storedLevel });
                raw().close();
            }
            QVERIFY(database->recordTestScore(
                QStringLiteral(" UNKNOWN user "), lesson, score, Progress));
        }
        auto database = opened();
        QCOMPARE(database->findTrainee(Visitor), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->currentRecord().name,
            storedLevel > 0 ? Visitor : QStringLiteral("UNKNOWN user"));
        QCOMPARE(database->readTraineeLevel(), expectedLevel);
        QStringList expectedScores(14, QString());
        expectedScores[lesson - 1] = expectedText;
        QCOMPARE(database->readTestScores(), expectedScores);
    }

    void pinsAreFourDigitsSetOnceAndReset_data()
    {
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("valid");
        QTest::newRow("four digits") << QStringLiteral("0427") << true;
        QTest::newRow("three") << QStringLiteral("042") << false;
        QTest::newRow("five") << QStringLiteral("04271") << false;
        QTest::newRow("a letter") << QStringLiteral("04a7") << false;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("٠٤٢٧") << false;
        QTest::newRow("spaces") << QStringLiteral(" 427") << false;
    }

    void pinsAreFourDigitsSetOnceAndReset()
    {
        QFETCH(QString, pin);
        QFETCH(bool, valid);
        auto database = opened();
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));
        // A record from before PINs, or one never given a PIN.
        QCOMPARE(database->checkPin(QStringLiteral("ali"), QStringLiteral("1234")),
            TraineeDatabase::PinCheck::NotSet);
        QCOMPARE(database->setPin(QStringLiteral(" ALI "), pin), valid);
        if (!valid) {
            QCOMPARE(
                database->checkPin(QStringLiteral("Ali"), pin), TraineeDatabase::PinCheck::NotSet);
            return;
        }
        QCOMPARE(
            database->checkPin(QStringLiteral("ali"), pin), TraineeDatabase::PinCheck::Accepted);
        QCOMPARE(database->checkPin(QStringLiteral("Ali"), QStringLiteral("9999")),
            TraineeDatabase::PinCheck::Wrong);
        // Set once: another PIN only after the teacher's reset.
        QVERIFY(!database->setPin(QStringLiteral("Ali"), QStringLiteral("1111")));
        QCOMPARE(database->checkPin(QStringLiteral("Ali"), QStringLiteral("1111")),
            TraineeDatabase::PinCheck::Wrong);
        QVERIFY(database->resetPin(QStringLiteral("ali")));
        QCOMPARE(database->checkPin(QStringLiteral("Ali"), pin), TraineeDatabase::PinCheck::NotSet);
        QVERIFY(database->setPin(QStringLiteral("Ali"), QStringLiteral("1111")));
        QCOMPARE(database->checkPin(QStringLiteral("Ali"), QStringLiteral("1111")),
            TraineeDatabase::PinCheck::Accepted);
        // Nobody's PIN for a name without a record; the trainees' table is left as it was.
        QVERIFY(!database->setPin(QStringLiteral("Omar"), QStringLiteral("1234")));
        QCOMPARE(database->findTrainee(QStringLiteral("Omar")), TraineeDatabase::Lookup::NotFound);
        QVERIFY(!raw()
                     .value(QStringLiteral("SELECT pin_hash FROM raqim_pins"))
                     .toString()
                     .contains(QStringLiteral("1111")));
    }

    void fiveWrongPinsLockTheNameForAMinute()
    {
        auto database = opened();
        QDateTime now = QDateTime::currentDateTimeUtc();
        database->setClock([&] { return now; });
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));
        QVERIFY(database->setPin(QStringLiteral("Ali"), QStringLiteral("2468")));
        using PinCheck = TraineeDatabase::PinCheck;
        // A right one starts the count again.
        for (int wrong = 1; wrong < TraineeDatabase::PinTries; ++wrong)
            QCOMPARE(
                database->checkPin(QStringLiteral("Ali"), QStringLiteral("1357")), PinCheck::Wrong);
        QCOMPARE(
            database->checkPin(QStringLiteral("Ali"), QStringLiteral("2468")), PinCheck::Accepted);
        for (int wrong = 1; wrong <= TraineeDatabase::PinTries; ++wrong)
            QCOMPARE(
                database->checkPin(QStringLiteral("Ali"), QStringLiteral("1357")), PinCheck::Wrong);
        QCOMPARE(
            database->checkPin(QStringLiteral("Ali"), QStringLiteral("2468")), PinCheck::Locked);
        // Not even another copy of the program gets past the lock.
        QCOMPARE(
            opened()->checkPin(QStringLiteral("ALI"), QStringLiteral("2468")), PinCheck::Locked);

        // The minute passes: on a server by its own clock.
        now = now.addSecs(TraineeDatabase::PinLockSeconds + 1);
        if (TestDatabase::onServer())
            raw().exec(
                QStringLiteral("UPDATE raqim_pins SET locked_until = now() - interval '1 second'"));
        QCOMPARE(
            database->checkPin(QStringLiteral("Ali"), QStringLiteral("2468")), PinCheck::Accepted);
    }

    void laterAttemptsOverwriteAndOtherScoresStay()
    {
        auto database = opened();
        QVERIFY(database->recordTestScore(Visitor, 1, 90, Progress));
        QVERIFY(database->recordTestScore(Visitor, 3, 55.5, Progress));
        QVERIFY(database->recordTestScore(Visitor, 1, 61.25, Progress));
        QCOMPARE(database->findTrainee(Visitor), TraineeDatabase::Lookup::Found);
        QStringList expected(14, QString());
        expected[0] = QStringLiteral("61.25");
        expected[2] = QStringLiteral("55.5");
        QCOMPARE(database->readTestScores(), expected);
        QCOMPARE(database->readTraineeLevel(), 2);
    }

    void impossibleScoresAreRefused_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::newRow("lesson 0") << 0 << 70.0;
        QTest::newRow("lesson 15") << 15 << 70.0;
        QTest::newRow("not a number") << 3 << std::nan("");
    }

    void impossibleScoresAreRefused()
    {
        QFETCH(int, lesson);
        QFETCH(double, score);
        auto database = opened();
        QVERIFY(!database->recordTestScore(Visitor, lesson, score, Progress));
        QCOMPARE(database->findTrainee(Visitor), TraineeDatabase::Lookup::NotFound);
    }

    void filesOfOthersAreNeverChanged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("Jet database") << QStringLiteral("jet");
        QTest::newRow("damaged SQLite") << QStringLiteral("damaged");
        QTest::newRow("SQLite without the table") << QStringLiteral("other table");
        QTest::newRow("table without a field") << QStringLiteral("missing field");
        QTest::newRow("text file") << QStringLiteral("text");
    }

    void filesOfOthersAreNeverChanged()
    {
        FILE_ONLY();
        QFETCH(QString, kind);
        const QString path = folder() + QStringLiteral("TEXT.MDB");
        if (kind == QLatin1String("jet")) {
            QByteArray jet(4096, '\0');
            jet.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
            QVERIFY(writeFile(path, jet));
        } else if (kind == QLatin1String("damaged")) {
            QVERIFY(
                writeFile(path, QByteArray("SQLite format 3\0", 16) + QByteArray(2000, '\x7f')));
        } else if (kind == QLatin1String("text")) {
            QVERIFY(writeFile(path, "User Name,Level\r\nAli,3\r\n"));
        } else {
            RawTable raw(path);
            if (kind == QLatin1String("other table"))
                raw.exec(QStringLiteral("CREATE TABLE pupils (name TEXT)"));
            else
                raw.exec(QStringLiteral(
                    "CREATE TABLE \"جدول1\" (\"User Name\" TEXT, \"Level\" INTEGER)"));
        }
        const QByteArray before = fingerprint(path);
        const QDateTime modified = QFileInfo(path).lastModified();

        TraineeDatabase database(folder());
        QVERIFY(!database.openTraineeTable());
        QCOMPARE(database.failure(), TraineeDatabase::Failure::NotOurs);
        QVERIFY(database.failureMessage().contains(path));
        QCOMPARE(database.findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Failed);
        QVERIFY(!database.addTrainee(QStringLiteral("Ali")));
        QVERIFY(!database.recordTestScore(QStringLiteral("Ali"), 1, 80, Progress));

        QCOMPARE(fingerprint(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList { QStringLiteral("TEXT.MDB") });
    }

    void anEmptyFileBecomesTheTable()
    {
        FILE_ONLY();
        QVERIFY(writeFile(file(), QByteArray()));
        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));
    }

    void aTableWithoutTheKeyIsGivenOne()
    {
        FILE_ONLY();
        {
            RawTable raw(file());
            createTableWithoutKey(raw);
        }
        auto database = opened();
        QCOMPARE(database->findTrainee(QStringLiteral("ÉMILE")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->readTraineeLevel(), 3);
        QCOMPARE(database->readTestScores().at(1), QStringLiteral("88.5"));
        RawTable raw(file());
        QVERIFY(tableColumns(raw).contains(QStringLiteral("NameKey")));
        // A file from before versions is brought to this one.
        QCOMPARE(raw.value(QStringLiteral("SELECT version FROM raqim_schema")).toInt(),
            RecordsSchema::Version);
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM raqim_applied_writes")).toInt(), 0);
    }

    void aReadOnlyFileWithoutTheKeyIsReadAsItIs()
    {
        FILE_ONLY();
        {
            RawTable raw(file());
            createTableWithoutKey(raw);
            raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\") "
                                    "VALUES ('Ali', 5), ('ALI', 9)"));
        }
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup));
        if (QFileInfo(file()).isWritable()) {
            // Permissions do not bind this user: the file's header tells the engine instead
            // that it may only read it.
            QFile header(file());
            QVERIFY(header.open(QIODevice::ReadWrite));
            QVERIFY(header.seek(18));
            header.write("\x03", 1);
        }
        const QByteArray before = fingerprint(file());

        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QCOMPARE(database->findTrainee(QStringLiteral(" émile")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->currentRecord().name, QStringLiteral("Émile"));
        QCOMPARE(database->readTraineeLevel(), 3);
        QCOMPARE(database->readTestScores().at(1), QStringLiteral("88.5"));
        QCOMPARE(database->findTrainee(QStringLiteral("ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->readTraineeLevel(), 5);
        QCOMPARE(database->findTrainee(QStringLiteral("Omar")), TraineeDatabase::Lookup::NotFound);
        QVERIFY(!database->recordTestScore(QStringLiteral("Ali"), 1, 90, Progress));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
        // Said with the reason, which the user can do something about.
        QVERIFY2(database->failureMessage().contains(QStringLiteral("للقراءة فقط")),
            qPrintable(database->failureMessage()));
        QVERIFY2(database->englishFailure().contains(QStringLiteral("read-only")),
            qPrintable(database->englishFailure()));

        QCOMPARE(fingerprint(file()), before);
        RawTable raw(file());
        QVERIFY(!tableColumns(raw).contains(QStringLiteral("NameKey")));
    }

    void aRefusedSaveIsReported()
    {
        {
            auto database = opened();
            QVERIFY(database->addTrainee(QStringLiteral("Ali")));
        }
        // The engine refuses every change, as a full disk or a locked file would.
        if (TestDatabase::onServer()) {
            raw().exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql "
                                      "AS $$BEGIN RAISE EXCEPTION 'full'; END$$"));
            raw().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT OR UPDATE ON "
                                      "\"جدول1\" FOR EACH ROW EXECUTE FUNCTION refuse()"));
        } else {
            raw().exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON "
                                      "\"جدول1\" BEGIN SELECT RAISE(ABORT, 'full'); END"));
            raw().exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON "
                                      "\"جدول1\" BEGIN SELECT RAISE(ABORT, 'full'); END"));
            raw().close();
        }

        auto database = opened();
        QVERIFY(!database->addTrainee(QStringLiteral("Omar")));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
        QVERIFY(database->failureMessage().contains(TestDatabase::onServer()
                ? database->location().address().displayName()
                : database->filePath()));
        QVERIFY(!database->recordTestScore(QStringLiteral("Ali"), 1, 90, Progress));
        QVERIFY(!database->recordTestScore(QStringLiteral("Omar"), 1, 90, Progress));

        // Nothing half-written: Ali is as before and Omar does not exist.
        QCOMPARE(database->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->readTestScores(), QStringList(14, QString()));
        QCOMPARE(database->findTrainee(QStringLiteral("Omar")), TraineeDatabase::Lookup::NotFound);
    }

    void aFolderThatCannotHoldTheFileIsReported()
    {
        FILE_ONLY();
        // A file stands where the folder would have to be made.
        QVERIFY(writeFile(folder() + QStringLiteral("not a folder"), "text"));
        TraineeDatabase database(folder() + QStringLiteral("not a folder/raqim/"));
        QVERIFY(!database.openTraineeTable());
        QCOMPARE(database.failure(), TraineeDatabase::Failure::CannotCreate);
        QVERIFY(database.failureMessage().contains(QStringLiteral("not a folder")));
    }

    // The user's records folder does not exist before the first trainee is written.
    void aMissingFolderIsMadeForTheFirstRecords()
    {
        FILE_ONLY();
        TraineeDatabase database(folder() + QStringLiteral("data/raqim/"));
        QVERIFY(database.openTraineeTable());
        QVERIFY(database.addTrainee(QStringLiteral("Ali")));
        QVERIFY(QFile::exists(folder() + QStringLiteral("data/raqim/Text.mdb")));
    }

    void lookupsUseTheIndex()
    {
        if (TestDatabase::onServer()) {
            opened();
            // The table is small: the server is told to use an index where it has one.
            raw().exec(QStringLiteral("SET enable_seqscan = off"));
            QSqlQuery plan = raw().exec(
                QStringLiteral("EXPLAIN SELECT \"Level\" FROM \"جدول1\" "
                               "WHERE \"NameKey\" = 'ali' ORDER BY \"RecordId\" LIMIT 1"));
            QStringList steps;
            while (plan.next())
                steps << plan.value(0).toString();
            QVERIFY2(steps.join('\n').contains(QStringLiteral("جدول1 NameKey")),
                qPrintable(steps.join('\n')));
            return;
        }
        opened();
        RawTable raw(file());
        QSqlQuery plan
            = raw.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT \"Level\" FROM \"جدول1\" "
                                      "WHERE \"NameKey\" = ? ORDER BY rowid LIMIT 1"),
                { QStringLiteral("ali") });
        QStringList steps;
        while (plan.next())
            steps << plan.value(3).toString();
        QVERIFY2(
            steps.join('\n').contains(QStringLiteral("USING INDEX")), qPrintable(steps.join('\n')));
        QVERIFY2(!steps.join('\n').contains(QStringLiteral("TEMP B-TREE")),
            qPrintable(steps.join('\n')));
    }

    void aFileHeldByAnotherProgramIsWaitedForAndCalledBusy_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("lock");
        QTest::addColumn<bool>("releasedWhileWaiting");
        // A backup tool holds the whole file; another copy of the program in the middle of its
        // write holds it against writers only.
        for (const char *lock : { "exclusive", "immediate" }) {
            for (const char *operation : { "open", "find", "add", "record" }) {
                QTest::addRow("%s, %s, stays held", operation, lock)
                    << QString::fromLatin1(operation) << QString::fromLatin1(lock) << false;
                QTest::addRow("%s, %s, let go", operation, lock)
                    << QString::fromLatin1(operation) << QString::fromLatin1(lock) << true;
            }
        }
    }

    void aFileHeldByAnotherProgramIsWaitedForAndCalledBusy()
    {
        FILE_ONLY();
        QFETCH(QString, operation);
        QFETCH(QString, lock);
        QFETCH(bool, releasedWhileWaiting);
        const bool writing
            = operation == QLatin1String("add") || operation == QLatin1String("record");
        const bool blocked = writing || lock == QLatin1String("exclusive");
        {
            auto database = opened();
            QVERIFY(database->addTrainee(QStringLiteral("Ali")));
        }
        TraineeDatabase database(folder());
        database.setBusyWait(releasedWhileWaiting ? 60000 : 300);
        if (operation != QLatin1String("open"))
            QVERIFY(database.openTraineeTable());

        auto holder = std::make_unique<RawTable>(file());
        holder->exec(QStringLiteral("BEGIN %1").arg(lock.toUpper()));
        holder->exec(QStringLiteral("UPDATE \"جدول1\" SET \"Level\" = 7"));
        const QByteArray before = fingerprint(file());
        int waits = 0;
        database.setWaiting([&] {
            ++waits;
            if (releasedWhileWaiting)
                holder.reset();
        });

        bool succeeded = false;
        if (operation == QLatin1String("open"))
            succeeded = database.openTraineeTable();
        else if (operation == QLatin1String("find"))
            succeeded
                = database.findTrainee(QStringLiteral("ali")) == TraineeDatabase::Lookup::Found;
        else if (operation == QLatin1String("add"))
            succeeded = database.addTrainee(QStringLiteral("Omar"));
        else
            succeeded = database.recordTestScore(QStringLiteral("Ali"), 1, 75, Progress);

        if (!blocked) {
            // Readers go on while another program writes.
            QVERIFY(succeeded);
            QCOMPARE(waits, 0);
            return;
        }
        QVERIFY2(waits > 0, qPrintable(database.failureMessage()));
        if (releasedWhileWaiting) {
            QVERIFY(succeeded);
            QCOMPARE(waits, 1);
            QCOMPARE(database.failure(), TraineeDatabase::Failure::None);
            return;
        }
        QVERIFY(!succeeded);
        QCOMPARE(database.failure(), TraineeDatabase::Failure::Busy);
        const QString message = database.failureMessage();
        QVERIFY2(message.contains(QStringLiteral("برنامج آخر")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("تالف")), qPrintable(message));
        QVERIFY(message.contains(database.filePath()));
        QCOMPARE(fingerprint(file()), before);

        // Let go, the file is the same and the same step goes through.
        holder->exec(QStringLiteral("ROLLBACK"));
        holder.reset();
        QVERIFY(database.openTraineeTable());
        QCOMPARE(database.findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database.readTraineeLevel(), 1);
    }

    void aNameAddedMeanwhileIsNotAddedTwice()
    {
        auto first = opened();
        auto second = opened();
        QCOMPARE(first->findTrainee(QStringLiteral("Sara")), TraineeDatabase::Lookup::NotFound);
        QCOMPARE(second->findTrainee(QStringLiteral("sara")), TraineeDatabase::Lookup::NotFound);
        QVERIFY(second->addTrainee(QStringLiteral("sara")));
        QVERIFY(second->recordTestScore(QStringLiteral("SARA"), 1, 80, Progress));

        QVERIFY(first->addTrainee(QStringLiteral("Sara")));
        QCOMPARE(first->currentRecord().name, QStringLiteral("sara"));
        QCOMPARE(first->readTraineeLevel(), 2);
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
    }

    void twoProgramsRecordingAtOnceLoseNothing_data()
    {
        QTest::addColumn<QString>("firstPrefix");
        QTest::addColumn<QString>("secondPrefix");
        QTest::addColumn<int>("firstLastLesson");
        QTest::addColumn<int>("secondFirstLesson");
        // The same trainees, each program its own tests: both add the new records at once and
        // then edit the same rows.
        QTest::newRow("same trainees") << "T"
                                       << "T" << 7 << 8;
        QTest::newRow("different trainees") << "A"
                                            << "B" << 14 << 1;
    }

    void twoProgramsRecordingAtOnceLoseNothing()
    {
        QFETCH(QString, firstPrefix);
        QFETCH(QString, secondPrefix);
        QFETCH(int, firstLastLesson);
        QFETCH(int, secondFirstLesson);
        const int trainees = 5;
        opened();
        const QString wait = QStringLiteral("30000");
        QStringList firstLines;
        QStringList secondLines;
        QVERIFY(runTogether({ QStringLiteral("record"), where(), firstPrefix,
                                QString::number(trainees), QStringLiteral("1"),
                                QString::number(firstLastLesson), QStringLiteral("--wait"), wait },
            { QStringLiteral("record"), where(), secondPrefix, QString::number(trainees),
                QString::number(secondFirstLesson), QStringLiteral("14"), QStringLiteral("--wait"),
                wait },
            &firstLines, &secondLines));
        QCOMPARE(firstLines.filter(QStringLiteral("fail")), QStringList());
        QCOMPARE(secondLines.filter(QStringLiteral("fail")), QStringList());
        QCOMPARE(firstLines.size(), trainees * firstLastLesson);
        QCOMPARE(secondLines.size(), trainees * (15 - secondFirstLesson));

        // Every confirmed score is in the one record of its trainee.
        const QList<QPair<QString, QPair<int, int>>> writers {
            { firstPrefix, { 1, firstLastLesson } }, { secondPrefix, { secondFirstLesson, 14 } }
        };
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(),
            firstPrefix == secondPrefix ? trainees : 2 * trainees);
        auto database = opened();
        for (const auto &writer : writers) {
            for (int trainee = 0; trainee < trainees; ++trainee) {
                const QString name = writer.first + QString::number(trainee);
                QCOMPARE(database->findTrainee(name), TraineeDatabase::Lookup::Found);
                const QStringList scores = database->readTestScores();
                for (int lesson = writer.second.first; lesson <= writer.second.second; ++lesson)
                    QCOMPARE(scores.at(lesson - 1), RecordWriterScores::text(trainee, lesson));
            }
        }
    }

    // A program writing one file at full speed, each write holding it a while, and another that
    // writes now and then with a short wait: the one that waits is let in when the first lets the
    // file go, instead of finding it taken again every time it looks.
    void aWriterThatWaitsIsLetInBetweenAnothersWrites()
    {
        FILE_ONLY();
        opened();
        // Every change of a record makes the engine count a cross join: a write holds the file
        // for some milliseconds, and lets it go for a few microseconds between two.
        raw().exec(QStringLiteral("CREATE TABLE ballast (x INTEGER)"));
        raw().exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < 1500) INSERT INTO ballast SELECT i FROM n"));
        raw().exec(QStringLiteral("CREATE TRIGGER slow BEFORE UPDATE ON \"جدول1\" BEGIN "
                                  "SELECT COUNT(*) FROM ballast a, ballast b; END"));
        raw().close();

        Writer busy({ QStringLiteral("record"), where(), QStringLiteral("A"), QStringLiteral("1"),
            QStringLiteral("1"), QStringLiteral("14"), QStringLiteral("--repeat"),
            QStringLiteral("100000"), QStringLiteral("--wait"), QStringLiteral("30000") });
        QVERIFY(busy.ready());
        QVERIFY(busy.goAndWrite());
        TraineeDatabase other(m_database->location());
        other.setBusyWait(500);
        QVERIFY(other.openTraineeTable());
        QVERIFY(other.addTrainee(QStringLiteral("B")));
        int refused = 0;
        for (int write = 0; write < 30; ++write) {
            if (!other.recordTestScore(QStringLiteral("B"), 1 + write % 14, 50 + write, Progress))
                ++refused;
        }
        QCOMPARE(refused, 0);
    }

    void twoProgramsAddingOneNewNameGiveOneRecord()
    {
        // Neither program finds the file: both create it, then sign in the same new names.
        const int names = 40;
        const QStringList arguments { QStringLiteral("add"), where(), QStringLiteral("N"),
            QString::number(names), QStringLiteral("--wait"), QStringLiteral("30000") };
        QStringList firstLines;
        QStringList secondLines;
        QVERIFY(runTogether(arguments, arguments, &firstLines, &secondLines));
        QCOMPARE(firstLines.filter(QStringLiteral("fail")), QStringList());
        QCOMPARE(secondLines.filter(QStringLiteral("fail")), QStringList());
        QCOMPARE(firstLines.size(), names);
        QCOMPARE(secondLines.size(), names);

        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), names);
        QCOMPARE(raw()
                     .value(QStringLiteral("SELECT COUNT(DISTINCT \"NameKey\") FROM \"جدول1\""))
                     .toInt(),
            names);
    }

    void aCreationCutShortIsNew_data()
    {
        QTest::addColumn<bool>("headerWritten");
        QTest::newRow("cut before the header") << false;
        QTest::newRow("cut after the pages") << true;
    }

    void aCreationCutShortIsNew()
    {
        FILE_ONLY();
        QFETCH(bool, headerWritten);
        // What a program killed while it created the file leaves: some of the new pages, with
        // or without the engine's header, and the journal to roll them back by. The engine
        // rolls the file back to nothing, which is a new file, not someone else's.
        QTemporaryDir creating;
        const QString source = creating.filePath(QStringLiteral("Text.mdb"));
        const QString journal = file() + QStringLiteral("-journal");
        {
            RawTable raw(source);
            raw.exec(QStringLiteral("PRAGMA cache_size = 2"));
            raw.exec(QStringLiteral("BEGIN"));
            raw.exec(QStringLiteral("CREATE TABLE \"جدول1\" (\"User Name\" TEXT)"));
            for (int row = 0; row < 200; ++row)
                raw.exec(QStringLiteral("INSERT INTO \"جدول1\" VALUES (?)"),
                    { QString(500, QChar(u'م')) });
            QVERIFY(QFileInfo(source).size() > 0);
            QVERIFY(QFile::copy(source + QStringLiteral("-journal"), journal));
            if (!headerWritten)
                QVERIFY(QFile::copy(source, file()));
            raw.exec(QStringLiteral("COMMIT"));
            if (headerWritten)
                QVERIFY(QFile::copy(source, file()));
        }
        QFile header(file());
        QVERIFY(header.open(QIODevice::ReadOnly));
        QCOMPARE(header.read(16) == QByteArray("SQLite format 3\0", 16), headerWritten);
        header.close();

        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(database->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::NotFound);
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));
        RawTable raw(file());
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
    }

    void aDamagedFileIsRefusedBeforeTheFirstWrite_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("record a score") << QStringLiteral("record");
        QTest::newRow("add a trainee") << QStringLiteral("add");
    }

    void aDamagedFileIsRefusedBeforeTheFirstWrite()
    {
        FILE_ONLY();
        QFETCH(QString, operation);
        // The records of a lab, kept by the program elsewhere and brought here.
        {
            QTemporaryDir elsewhere;
            {
                TraineeDatabase lab(elsewhere.path() + QLatin1Char('/'));
                QVERIFY(lab.openTraineeTable());
            }
            QVERIFY(QFile::copy(elsewhere.filePath(TraineeDatabase::FileName), file()));
        }
        {
            RawTable raw(file());
            raw.exec(QStringLiteral("BEGIN"));
            for (int trainee = 0; trainee < 300; ++trainee) {
                const QString name = QStringLiteral("متدرب %1").arg(trainee);
                raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", "
                                        "\"NameKey\") VALUES (?, 1, ?)"),
                    { name, TraineeName::matchKey(name) });
            }
            raw.exec(QStringLiteral("COMMIT"));
        }
        // One page in the middle overwritten by noise, as a failing disk leaves it.
        {
            QFile damaged(file());
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            QByteArray noise(4096, '\0');
            QRandomGenerator random(13);
            random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            QVERIFY(damaged.seek(4096 * 3));
            damaged.write(noise);
        }
        {
            RawTable raw(file());
            QVERIFY(
                raw.value(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));
        }
        const QByteArray before = fingerprint(file());

        auto database = opened();
        const bool written = operation == QLatin1String("record")
            ? database->recordTestScore(QStringLiteral("متدرب 7"), 3, 80, Progress)
            : database->addTrainee(QStringLiteral("Ali"));
        QVERIFY(!written);
        QCOMPARE(database->failure(), TraineeDatabase::Failure::Damaged);
        QVERIFY(database->failureMessage().contains(QStringLiteral("تالف")));
        QVERIFY(database->failureMessage().contains(database->filePath()));
        QCOMPARE(fingerprint(file()), before);
    }

    void anEmptyDatabaseIsNew()
    {
        FILE_ONLY();
        {
            // The engine's header and an empty schema: a table made and dropped again.
            RawTable raw(file());
            raw.exec(QStringLiteral("CREATE TABLE scratch (x)"));
            raw.exec(QStringLiteral("DROP TABLE scratch"));
        }
        QVERIFY(QFileInfo(file()).size() > 0);
        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));
    }

    void tenProgramsRecordingAtOnceLoseNothing_data()
    {
        QTest::addColumn<bool>("sameTrainees");
        // The same trainees, each program its own tests: all ten add the new records at once
        // and then change the same rows. Or each program its own trainees, every test.
        QTest::newRow("same trainees") << true;
        QTest::newRow("own trainees") << false;
    }

    void tenProgramsRecordingAtOnceLoseNothing()
    {
        QFETCH(bool, sameTrainees);
        const int programs = 10;
        const int trainees = 4;
        const QList<QPair<int, int>> shares = lessonShares(programs);
        const auto prefix = [&](int program) {
            return sameTrainees ? QStringLiteral("T") : QStringLiteral("P%1-").arg(program);
        };
        const auto lessons = [&](int program) {
            return sameTrainees ? shares.at(program) : QPair<int, int>(1, 14);
        };
        opened();
        QList<QStringList> arguments;
        for (int program = 0; program < programs; ++program) {
            arguments << QStringList { QStringLiteral("record"), where(), prefix(program),
                QString::number(trainees), QString::number(lessons(program).first),
                QString::number(lessons(program).second), QStringLiteral("--wait"),
                QStringLiteral("60000") };
        }
        QList<QStringList> lines;
        QVERIFY(runTogether(arguments, &lines));
        int confirmed = 0;
        for (const QStringList &printed : lines) {
            QCOMPARE(printed.filter(QRegularExpression(QStringLiteral("^(fail|queued) "))),
                QStringList());
            confirmed += printed.size();
        }
        QCOMPARE(confirmed, (sameTrainees ? 1 : programs) * trainees * 14);
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(),
            (sameTrainees ? 1 : programs) * trainees);

        // Every score is in the one record of its trainee, and no pass was lost to the level.
        auto database = opened();
        int lost = 0;
        for (int program = 0; program < (sameTrainees ? 1 : programs); ++program) {
            for (int trainee = 0; trainee < trainees; ++trainee) {
                const QString name = prefix(program) + QString::number(trainee);
                QCOMPARE(database->findTrainee(name), TraineeDatabase::Lookup::Found);
                const QStringList scores = database->readTestScores();
                int passed = 0;
                for (int lesson = 1; lesson <= 14; ++lesson) {
                    lost += scores.at(lesson - 1) != RecordWriterScores::text(trainee, lesson);
                    if (LessonProgress::passes(RecordWriterScores::score(trainee, lesson)))
                        passed = lesson;
                }
                // A server raises the level only from the lesson reached, which depends on the
                // order the programs' scores arrived in: at least the first pass counts.
                if (TestDatabase::onServer()) {
                    QVERIFY2(database->readTraineeLevel() >= 1
                            && database->readTraineeLevel() <= passed + 1,
                        qPrintable(name));
                    continue;
                }
                QVERIFY2(database->readTraineeLevel() >= passed + 1, qPrintable(name));
            }
        }
        QCOMPARE(lost, 0);
    }

    void tenProgramsAddingTheSameNewNamesGiveOneRecordEach()
    {
        // Nobody finds the records: all ten make them, then sign in the same new names.
        const int names = 30;
        QList<QStringList> arguments;
        for (int program = 0; program < 10; ++program) {
            arguments << QStringList { QStringLiteral("add"), where(), QStringLiteral("N"),
                QString::number(names), QStringLiteral("--wait"), QStringLiteral("60000") };
        }
        QList<QStringList> lines;
        QVERIFY(runTogether(arguments, &lines));
        for (const QStringList &printed : lines) {
            QCOMPARE(printed.filter(QStringLiteral("fail")), QStringList());
            QCOMPARE(printed.size(), names);
        }
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), names);
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM raqim_schema")).toInt(), 1);
    }

    void anAccountThatMayNotMakeTheTablesIsToldToAskForThem()
    {
        SERVER_ONLY();
        const LabRole role(raw(), m_database->schema());
        const RecordsLocation lab = role.location(m_database->address(), folder());
        {
            TraineeDatabase pupil(lab);
            QVERIFY(!pupil.openTraineeTable());
            QCOMPARE(pupil.failure(), TraineeDatabase::Failure::NoSchema);
            QVERIFY(!pupil.serverUnavailable());
            QVERIFY2(pupil.failureMessage().contains(QStringLiteral("raqim --init-database")),
                qPrintable(pupil.failureMessage()));
            QVERIFY(pupil.failureMessage().contains(role.name));
        }
        QCOMPARE(raw()
                     .value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                           "WHERE table_schema = ?"),
                         { m_database->schema() })
                     .toInt(),
            0);

        // The administrator makes them, and grants what the README's school lab section says.
        opened();
        raw().exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA %1 TO %2")
                       .arg(m_database->schema(), role.name));
        raw().exec(QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 "
                                  "GRANT SELECT, INSERT, UPDATE ON TABLES TO %2")
                       .arg(m_database->schema(), role.name));
        {
            auto pupil = opened(lab);
            QCOMPARE(pupil->failure(), TraineeDatabase::Failure::None);
            QVERIFY(pupil->addTrainee(QStringLiteral("Ali")));
            QVERIFY(pupil->recordTestScore(QStringLiteral("Ali"), 1, 80, Progress));
            QVERIFY(!pupil->lastWriteQueued());
            QVERIFY(pupil->recordTestScore(QStringLiteral("Omar"), 2, 70, Progress));
            QCOMPARE(storedScore(*pupil, QStringLiteral("ALI"), 1), QStringLiteral("80"));
            QCOMPARE(pupil->readTraineeLevel(), 2);
            QCOMPARE(storedScore(*pupil, QStringLiteral("omar"), 2), QStringLiteral("70"));
        }
    }

    // PCs updated before the administrator ran --init-database again: the sign-in says so at
    // once; scores are kept, and a test's attempt, which has no table yet, is set aside.
    void aServerAtAnEarlierVersionIsSaidAtOnce()
    {
        SERVER_ONLY();
        const LabRole role(raw(), m_database->schema());
        opened();
        raw().exec(QStringLiteral("DROP TABLE attempt_keys, attempt_history"));
        raw().exec(QStringLiteral("UPDATE raqim_schema SET version = 1"));
        raw().exec(QStringLiteral("GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA %1 TO %2")
                       .arg(m_database->schema(), role.name));
        auto pupil = opened(role.location(m_database->address(), folder()));
        QCOMPARE(pupil->failure(), TraineeDatabase::Failure::None);
        QVERIFY(pupil->schemaBehind());
        QVERIFY2(pupil->schemaBehindMessage().contains(QStringLiteral("raqim --init-database")),
            qPrintable(pupil->schemaBehindMessage()));

        Attempt test;
        test.kind = Attempt::Kind::PassTest;
        test.item = QStringLiteral("1");
        QVERIFY(pupil->recordTestScore(QStringLiteral("Ali"), 1, 80, Progress, &test));
        QVERIFY(!pupil->lastWriteQueued());
        QCOMPARE(storedScore(*pupil, QStringLiteral("Ali"), 1), QStringLiteral("80"));
        QCOMPARE(pupil->keptAsideCount(), 1);
        QCOMPARE(pupil->pendingWriteCount(), 0);
    }

    void aTableOfAnotherProgramOnTheServerIsLeftAlone()
    {
        SERVER_ONLY();
        raw().exec(QStringLiteral("CREATE TABLE \"جدول1\" (pupil TEXT)"));
        raw().exec(QStringLiteral("INSERT INTO \"جدول1\" VALUES ('Ali')"));
        TraineeDatabase database(m_database->location());
        QVERIFY(!database.openTraineeTable());
        QCOMPARE(database.failure(), TraineeDatabase::Failure::NotOurs);
        QVERIFY(database.failureMessage().contains(database.location().address().displayName()));
        QVERIFY(!database.addTrainee(QStringLiteral("Ali")));
        QCOMPARE(raw()
                     .value(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                           "WHERE table_schema = ?"),
                         { m_database->schema() })
                     .toInt(),
            1);
        QCOMPARE(raw().value(QStringLiteral("SELECT pupil FROM \"جدول1\"")).toString(),
            QStringLiteral("Ali"));
    }

    void aRecordHeldByAnotherProgramIsWaitedForAndCalledBusy_data()
    {
        QTest::addColumn<bool>("releasedWhileWaiting");
        QTest::newRow("stays held") << false;
        QTest::newRow("let go") << true;
    }

    void aRecordHeldByAnotherProgramIsWaitedForAndCalledBusy()
    {
        SERVER_ONLY();
        QFETCH(bool, releasedWhileWaiting);
        QVERIFY(opened()->addTrainee(QStringLiteral("Ali")));
        TraineeDatabase database(m_database->location());
        database.setBusyWait(releasedWhileWaiting ? 60000 : 300);
        QVERIFY(database.openTraineeTable());

        // Another PC in the middle of its write to the same record.
        raw().exec(QStringLiteral("BEGIN"));
        raw().exec(QStringLiteral("SELECT * FROM \"جدول1\" FOR UPDATE"));
        int waits = 0;
        database.setWaiting([&] {
            ++waits;
            if (releasedWhileWaiting)
                raw().exec(QStringLiteral("ROLLBACK"));
        });
        const bool recorded
            = database.recordTestScore(QStringLiteral("Ali"), 1, 75, LessonCatalogue::progress());
        QVERIFY(waits > 0);
        // Readers go on meanwhile.
        QCOMPARE(opened()->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        if (releasedWhileWaiting) {
            QVERIFY(recorded);
            QCOMPARE(waits, 1);
            QCOMPARE(storedScore(database, QStringLiteral("Ali"), 1), QStringLiteral("75"));
            return;
        }
        QVERIFY(!recorded);
        QCOMPARE(database.failure(), TraineeDatabase::Failure::Busy);
        QVERIFY(!database.lastWriteQueued());
        QVERIFY(database.failureMessage().contains(QStringLiteral("برنامج آخر")));
        raw().exec(QStringLiteral("ROLLBACK"));
        // Nothing of the refused write stayed: neither the score nor its key.
        QCOMPARE(
            raw().value(QStringLiteral("SELECT COUNT(*) FROM raqim_applied_writes")).toInt(), 0);
        QCOMPARE(storedScore(database, QStringLiteral("Ali"), 1), QString());
        QVERIFY(database.recordTestScore(QStringLiteral("Ali"), 1, 75, Progress));
        QCOMPARE(storedScore(database, QStringLiteral("Ali"), 1), QStringLiteral("75"));
    }

    void aServerThatCannotBeUsedIsToldWhy_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<TraineeDatabase::Failure>("failure");
        QTest::addColumn<QString>("said");
        QTest::newRow("nothing listens")
            << QStringLiteral("postgresql://postgres@127.0.0.1:%1/raqim")
            << TraineeDatabase::Failure::Unreachable << QStringLiteral("تعذّر الاتصال بخادم");
        QTest::newRow("unknown account")
            << QStringLiteral("postgresql://nobody_here@127.0.0.1:%2/raqim")
            << TraineeDatabase::Failure::Refused << QStringLiteral("رفض خادم سجلات المتدربين");
        QTest::newRow("password in the address")
            << QStringLiteral("postgresql://postgres:secret@127.0.0.1:%2/raqim")
            << TraineeDatabase::Failure::BadAddress << QStringLiteral("~/.pgpass");
        QTest::newRow("password as a parameter")
            << QStringLiteral("postgresql://postgres@127.0.0.1:%2/raqim?password=secret")
            << TraineeDatabase::Failure::BadAddress << QStringLiteral("~/.pgpass");
        QTest::newRow("an unknown parameter")
            << QStringLiteral("postgresql://postgres@127.0.0.1:%2/raqim?bogus_param=1")
            << TraineeDatabase::Failure::BadAddress << QStringLiteral("bogus_param");
        QTest::newRow("a time limit that is no number")
            << QStringLiteral("postgresql://postgres@127.0.0.1:%2/raqim?connect_timeout=abc")
            << TraineeDatabase::Failure::BadAddress << QStringLiteral("connect_timeout");
        // The tests' server offers no SSL.
        QTest::newRow("SSL required of a server without it")
            << QStringLiteral("postgresql://postgres@127.0.0.1:%2/raqim?sslmode=require")
            << TraineeDatabase::Failure::WrongSetting << QStringLiteral("raqim.conf");
    }

    void aServerThatCannotBeUsedIsToldWhy()
    {
        SERVER_ONLY();
        QFETCH(QString, address);
        QFETCH(TraineeDatabase::Failure, failure);
        QFETCH(QString, said);
        quint16 closedPort = 0;
        {
            QTcpServer vacant;
            QVERIFY(vacant.listen(QHostAddress::LocalHost));
            closedPort = vacant.serverPort();
        }
        const QString used = address.contains(QLatin1String("%1")) ? address.arg(closedPort)
                                                                   : address.arg(serverPort());
        TraineeDatabase database(RecordsLocation::onServer(used, folder()));
        QVERIFY(!database.openTraineeTable());
        QCOMPARE(database.failure(), failure);
        QVERIFY2(database.failureMessage().contains(said), qPrintable(database.failureMessage()));
        QVERIFY(!database.failureMessage().contains(QStringLiteral("secret")));
        QCOMPARE(database.findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Failed);

        // A server that may come back is waited for with the scores kept on this PC; an address
        // that can never work keeps nothing.
        const bool waitsForIt = database.serverUnavailable();
        QCOMPARE(waitsForIt,
            failure != TraineeDatabase::Failure::BadAddress
                && failure != TraineeDatabase::Failure::WrongSetting);
        QCOMPARE(database.recordTestScore(QStringLiteral("Ali"), 1, 80, Progress), waitsForIt);
        QCOMPARE(database.lastWriteQueued(), waitsForIt);
        QCOMPARE(database.pendingWriteCount(), waitsForIt ? 1 : 0);
    }

    void scoresMadeWhileTheServerIsAwayArriveInOrderOnce_data()
    {
        QTest::addColumn<QString>("comingBack");
        QTest::newRow("the next score") << QStringLiteral("score");
        QTest::newRow("the next sign-in") << QStringLiteral("open");
        QTest::newRow("the background sender") << QStringLiteral("sender");
    }

    void scoresMadeWhileTheServerIsAwayArriveInOrderOnce()
    {
        SERVER_ONLY();
        QFETCH(QString, comingBack);
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        auto database = opened(location);
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));

        // The network goes away while the trainee practises.
        proxy.setDown(true);
        const QList<QPair<int, double>> scores { { 1, 40 }, { 1, 70 }, { 2, 65 }, { 3, 20 } };
        for (const auto &[lesson, score] : scores) {
            QVERIFY(database->recordTestScore(QStringLiteral("Ali"), lesson, score, Progress));
            QVERIFY(database->lastWriteQueued());
        }
        QCOMPARE(database->pendingWriteCount(), scores.size());
        QVERIFY(raw().value(QStringLiteral("SELECT \"Test1\" FROM \"جدول1\"")).isNull());

        proxy.setDown(false);
        if (comingBack == QLatin1String("score")) {
            QVERIFY(database->recordTestScore(QStringLiteral("Ali"), 4, 90, Progress));
            QVERIFY(!database->lastWriteQueued());
        } else if (comingBack == QLatin1String("open")) {
            QVERIFY(opened(location)->failure() == TraineeDatabase::Failure::None);
        } else {
            PendingWritesSender sender(location, 50);
            sender.start();
            QTRY_COMPARE_WITH_TIMEOUT(database->pendingWriteCount(), 0, 60000);
        }
        QCOMPARE(database->pendingWriteCount(), 0);

        // In the order they were made: the later score of test 1 is the one kept.
        auto check = opened();
        QCOMPARE(storedScore(*check, QStringLiteral("Ali"), 1), QStringLiteral("70"));
        QCOMPARE(storedScore(*check, QStringLiteral("Ali"), 2), QStringLiteral("65"));
        QCOMPARE(storedScore(*check, QStringLiteral("Ali"), 3), QStringLiteral("20"));
        const bool scoredAgain = comingBack == QLatin1String("score");
        QCOMPARE(storedScore(*check, QStringLiteral("Ali"), 4),
            scoredAgain ? QStringLiteral("90") : QString());
        // Test 4 passed is kept, but lesson 3, reached, was failed: the level stays.
        QCOMPARE(check->readTraineeLevel(), 3);
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM raqim_applied_writes")).toInt(),
            scores.size() + (scoredAgain ? 1 : 0));
    }

    // A server made read-only (as a standby is) takes no write for a while: the score waits on
    // this PC, is not set aside, and goes as soon as the server takes writes again, in the same
    // run; the trainee's next sign-in meanwhile opens what the score opens. (The PC's own role is
    // made read-only, so that the tests running beside this one are not.)
    void aReadOnlyServerKeepsTheScoreUntilItWritesAgain()
    {
        SERVER_ONLY();
        QVERIFY(opened()->addTrainee(QStringLiteral("Ali")));
        const RecordsLocation pc = asRole(QStringLiteral("raqim_read_only_pc"));
        auto cleanUp
            = qScopeGuard([this] { raw().exec(QStringLiteral("DROP ROLE raqim_read_only_pc")); });
        raw().exec(
            QStringLiteral("ALTER ROLE raqim_read_only_pc SET default_transaction_read_only = on"));

        auto database = opened(pc);
        QCOMPARE(database->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QVERIFY(database->rememberSignIn());
        QVERIFY(database->recordTestScore(QStringLiteral("Ali"), 1, 80, Progress));
        QVERIFY(database->lastWriteQueued());
        QCOMPARE(database->pendingWriteCount(), 1);
        QCOMPARE(database->keptAsideCount(), 0);

        // Signing in again meanwhile: the server is read, and this PC knows what it queued.
        auto again = opened(pc);
        QCOMPARE(again->failure(), TraineeDatabase::Failure::None);
        QCOMPARE(again->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(again->readTraineeLevel(), 1);
        QCOMPARE(again->lastKnown(QStringLiteral("Ali"))->level, 2);
        QCOMPARE(again->lastKnown(QStringLiteral("Ali"))->scores.at(0), QStringLiteral("80"));
        QVERIFY(!again->lastKnown(QStringLiteral("Omar")));

        raw().exec(
            QStringLiteral("ALTER ROLE raqim_read_only_pc RESET default_transaction_read_only"));
        auto writable = opened(pc);
        QCOMPARE(writable->pendingWriteCount(), 0);
        QCOMPARE(writable->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(writable->readTraineeLevel(), 2);
        QCOMPARE(storedScore(*writable, QStringLiteral("Ali"), 1), QStringLiteral("80"));
    }

    // An address of two servers that writes to whichever takes writes: the first stops, the
    // standby is read-only meanwhile (the score waits on this PC), then it is promoted and takes
    // the score, without the program being started again.
    void aStandbyPromotedTakesTheWritesWithoutARestart()
    {
        SERVER_ONLY();
        QTemporaryDir pair;
        const QString servers = pair.filePath(QStringLiteral("servers"));
        const auto script = [&](const QString &command) {
            return QProcess::execute(QStringLiteral(POSTGRES_SERVER_SCRIPT), { command, servers });
        };
        auto removed = qScopeGuard([&] { script(QStringLiteral("remove")); });
        QCOMPARE(script(QStringLiteral("fresh")), 0);
        QCOMPARE(script(QStringLiteral("standby")), 0);
        const auto portIn = [&](const QString &file) {
            QFile text(pair.filePath(QStringLiteral("servers/") + file));
            return text.open(QIODevice::ReadOnly) ? QString::fromLatin1(text.readAll()).trimmed()
                                                  : QString();
        };
        const QString address
            = QStringLiteral("postgresql:///raqim?user=postgres"
                             "&host=127.0.0.1,127.0.0.1&port=%1,%2"
                             "&target_session_attrs=read-write")
                  .arg(portIn(QStringLiteral("port")), portIn(QStringLiteral("standby_port")));
        const RecordsLocation location = RecordsLocation::onServer(address, folder());
        QVERIFY(opened(location)->addTrainee(QStringLiteral("Ali")));

        QCOMPARE(script(QStringLiteral("stop")), 0);
        auto database = opened(location);
        QVERIFY(database->recordTestScore(QStringLiteral("Ali"), 1, 80, Progress));
        QVERIFY(database->lastWriteQueued());

        QCOMPARE(script(QStringLiteral("promote")), 0);
        auto promoted = opened(location);
        QCOMPARE(promoted->failure(), TraineeDatabase::Failure::None);
        QCOMPARE(promoted->pendingWriteCount(), 0);
        QCOMPARE(promoted->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(promoted->readTraineeLevel(), 2);
    }

    // A server with no room for this PC (its connection limit reached) is an outage, not a
    // refusal: the score waits and goes once there is room.
    void aFullServerIsWaitedFor()
    {
        SERVER_ONLY();
        QVERIFY(opened()->addTrainee(QStringLiteral("Ali")));
        // A superuser is let in whatever the limit: the PC's role is an ordinary one, with the
        // rights on the test's tables.
        const RecordsLocation full = asRole(QStringLiteral("raqim_full_pc"));
        auto cleanUp = qScopeGuard([this] {
            raw().exec(QStringLiteral("DROP OWNED BY raqim_full_pc"));
            raw().exec(QStringLiteral("DROP ROLE raqim_full_pc"));
        });
        raw().exec(QStringLiteral("ALTER ROLE raqim_full_pc NOSUPERUSER CONNECTION LIMIT 0"));
        for (const QString &grant : { QStringLiteral("GRANT USAGE ON SCHEMA %1 TO raqim_full_pc"),
                 QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA %1 TO raqim_full_pc"),
                 QStringLiteral("GRANT ALL ON ALL SEQUENCES IN SCHEMA %1 TO raqim_full_pc") })
            raw().exec(grant.arg(raw().schema()));

        TraineeDatabase database(full);
        QVERIFY(!database.openTraineeTable());
        QCOMPARE(database.failure(), TraineeDatabase::Failure::Unavailable);
        QVERIFY(database.serverAwayForNow());
        QVERIFY(!database.failureMessage().contains(QStringLiteral("too many")));
        QVERIFY(database.recordTestScore(QStringLiteral("Ali"), 1, 75, Progress));
        QVERIFY(database.lastWriteQueued());

        raw().exec(QStringLiteral("ALTER ROLE raqim_full_pc CONNECTION LIMIT -1"));
        TraineeDatabase roomAgain(full);
        QVERIFY(roomAgain.openTraineeTable());
        QCOMPARE(roomAgain.pendingWriteCount(), 0);
        QCOMPARE(storedScore(roomAgain, QStringLiteral("Ali"), 1), QStringLiteral("75"));
    }

    void aScoreWhoseAnswerWasLostIsNotAppliedTwice_data()
    {
        QTest::addColumn<bool>("networkGone");
        // The program makes a new connection at once and finds the score there.
        QTest::newRow("connection cut") << false;
        // The score waits on the PC; meanwhile another PC records the same test again.
        QTest::newRow("network gone with it") << true;
    }

    void aScoreWhoseAnswerWasLostIsNotAppliedTwice()
    {
        SERVER_ONLY();
        QFETCH(bool, networkGone);
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        auto database = opened(location);
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));

        // The server commits the score; the answer never reaches the program.
        proxy.loseNextCommitAnswer(networkGone);
        QVERIFY(database->recordTestScore(QStringLiteral("Ali"), 1, 80, Progress));
        QCOMPARE(proxy.answersLost(), 1);
        QCOMPARE(database->lastWriteQueued(), networkGone);
        {
            auto other = opened();
            QCOMPARE(storedScore(*other, QStringLiteral("Ali"), 1), QStringLiteral("80"));
            if (networkGone)
                QVERIFY(other->recordTestScore(QStringLiteral("Ali"), 1, 50, Progress));
        }
        QCOMPARE(raw().value(QStringLiteral("SELECT COUNT(*) FROM raqim_applied_writes")).toInt(),
            networkGone ? 2 : 1);
        if (!networkGone)
            return;

        // Back, the kept score is known by its key: the later score of the other PC stays.
        proxy.setDown(false);
        auto again = opened(location);
        QCOMPARE(again->pendingWriteCount(), 0);
        QCOMPARE(storedScore(*again, QStringLiteral("Ali"), 1), QStringLiteral("50"));
        QCOMPARE(
            raw().value(QStringLiteral("SELECT COUNT(*) FROM raqim_applied_writes")).toInt(), 2);
    }

    void aConnectionLostBetweenOperationsIsMadeAgain()
    {
        SERVER_ONLY();
        ServerProxy proxy(serverPort());
        auto database = opened(throughProxy(proxy));
        // The network blinks (or the server restarts) while the trainee reads the hub.
        proxy.setDown(true);
        proxy.setDown(false);
        QCOMPARE(database->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::NotFound);
        proxy.setDown(true);
        proxy.setDown(false);
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));
        proxy.setDown(true);
        proxy.setDown(false);
        QVERIFY(database->recordTestScore(QStringLiteral("Ali"), 1, 80, Progress));
        QVERIFY(!database->lastWriteQueued());
        QCOMPARE(storedScore(*opened(), QStringLiteral("Ali"), 1), QStringLiteral("80"));
    }

    // A server that stops answering in the middle of a write (frozen, while the network still
    // takes what is sent) ends the write within its time limit, and the score waits on this PC.
    void aScoreForAServerThatStoppedAnsweringWaitsOnThisPc()
    {
        SERVER_ONLY();
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        auto database = opened(location);
        QVERIFY(database->addTrainee(QStringLiteral("Ali")));

        proxy.setFrozen(true);
        QVERIFY(database->recordTestScore(QStringLiteral("Ali"), 1, 75, Progress));
        QVERIFY(database->lastWriteQueued());
        QCOMPARE(database->pendingWriteCount(), 1);

        proxy.setFrozen(false);
        QCOMPARE(opened(location)->failure(), TraineeDatabase::Failure::None);
        QCOMPARE(database->pendingWriteCount(), 0);
        auto check = opened();
        QCOMPARE(storedScore(*check, QStringLiteral("Ali"), 1), QStringLiteral("75"));
        QCOMPARE(check->readTraineeLevel(), 2);
    }

    void twoSendersOfOneQueueApplyEachWriteOnce()
    {
        SERVER_ONLY();
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        {
            auto database = opened(location);
            proxy.setDown(true);
            for (int lesson = 1; lesson <= 14; ++lesson) {
                QVERIFY(database->recordTestScore(
                    QStringLiteral("Ali"), lesson, 60 + lesson, Progress));
            }
            QCOMPARE(database->pendingWriteCount(), 14);
        }
        proxy.setDown(false);
        // The background sender and a screen send the same queue at the same moment.
        const auto send = [location] {
            TraineeDatabase database(location);
            return database.openTraineeTable() && database.pendingWriteCount() == 0;
        };
        std::future<bool> first = std::async(std::launch::async, send);
        std::future<bool> second = std::async(std::launch::async, send);
        QVERIFY(first.get());
        QVERIFY(second.get());
        QCOMPARE(
            raw().value(QStringLiteral("SELECT COUNT(*) FROM raqim_applied_writes")).toInt(), 14);
        auto check = opened();
        QCOMPARE(check->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(check->readTraineeLevel(), 15);
        QCOMPARE(check->readTestScores().at(13), QStringLiteral("74"));
    }

    void scoreTexts_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        QTest::newRow("never taken") << QVariant() << QString();
        QTest::newRow("100") << QVariant(100.0) << QStringLiteral("100");
        QTest::newRow("60") << QVariant(60.0) << QStringLiteral("60");
        QTest::newRow("72.33") << QVariant(72.33) << QStringLiteral("72.33");
        QTest::newRow("60.8") << QVariant(60.8) << QStringLiteral("60.8");
        QTest::newRow("whole number stored as integer") << QVariant(75) << QStringLiteral("75");
        QTest::newRow("text from elsewhere")
            << QVariant(QStringLiteral("غائب")) << QStringLiteral("غائب");
    }

    void scoreTexts()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        QCOMPARE(ScoreText::from(stored), text);
    }
};

QTEST_GUILESS_MAIN(TestTraineeDatabase)
#include "tst_traineedatabase.moc"
