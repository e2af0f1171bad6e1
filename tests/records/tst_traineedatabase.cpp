/*
 * Exercises TraineeDatabase against real SQLite files kept in a fresh temporary folder for each
 * test. Covered: creating the file, finding trainees by a trimmed, case-folded name key, recording
 * scores and levels, refusing foreign or damaged files without touching them, and waiting on or
 * reporting locks held by other connections and processes. RawTable opens a second, independent
 * connection to arrange states and read results back. Writer and runTogether start two copies of
 * the record writer program, hold each at a ready/go handshake, and release them at once so their
 * writes overlap. SHA-256 fingerprints and modification times prove a file was left byte-for-byte
 * unchanged.
 */
#include "checks.h"
#include "lessoncatalogue.h"
#include "recordwriterscores.h"
#include "scoretext.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Matched in the score tests against " UNKNOWN user ", which differs only by case and surrounding
// spaces, so every score test also exercises the name matching.
const QString Visitor = QStringLiteral("unknown user");
// Taken once from the catalogue and passed unchanged to every RecordTestScore call in these tests.
const LessonProgress Progress = LessonCatalogue::progress();

// A second, plain connection to the file, to arrange what the program itself never writes
// and to read back what it stored.
class RawTable
{
public:
    // Qt keys connections by name, and several RawTables can be alive at once, sometimes beside
    // the TraineeDatabase's own connection. Each instance therefore takes the next serial, giving
    // names such as raw-1 and raw-2. The result of open() is not checked; a failure shows up later
    // as warnings from exec.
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
            // The handle lives in its own scope so it is destroyed before removeDatabase; Qt warns
            // that the connection is still in use if any QSqlDatabase copy survives the removal.
            QSqlDatabase db = QSqlDatabase::database(m_name);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    // Binds the values positionally in list order. A failed statement only logs a warning, so the
    // test goes on and its later comparisons show what went wrong. The query is returned
    // positioned before its first row.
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

    // Yields the first column of the first row, or an invalid QVariant when the statement returns
    // no row or failed.
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query = exec(sql, values);
        return query.next() ? query.value(0) : QVariant();
    }

private:
    // Shared by all instances and never reset, so connection names stay unique for the whole test
    // run, across test functions as well.
    static inline int serial = 0;
    QString m_name;
};

// Hashes the whole content with SHA-256. A file that cannot be opened gives an empty array, so two
// unreadable states compare equal.
QByteArray fingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Callers wrap the call in QVERIFY, so a file that cannot be opened stops the test at the caller.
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
    // Seventeen columns: "User Name", Level, test1 to test14 as REAL, and Remark. No NameKey
    // column exists.
    QStringList columns { QStringLiteral("\"User Name\" TEXT"),
        QStringLiteral("\"Level\" INTEGER") };
    // Fourteen score columns, one per lesson, matching the fourteen entries ReadTestScores
    // returns.
    for (int n = 1; n <= 14; ++n)
        columns << QStringLiteral("\"test%1\" REAL").arg(n);
    raw.exec(QStringLiteral("CREATE TABLE \"جدول1\" (%1, \"Remark\" TEXT)").arg(columns.join(',')));
    // The single row, Émile at level 3 with 88.5 in test2, is what later tests expect back as
    // level 3 and second score "88.5".
    raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"test2\") "
                            "VALUES ('Émile', 3, 88.5)"));
}

// Another copy of the program on the same file, started by the test (recordwriter.cpp).
class Writer
{
public:
    explicit Writer(const QStringList &arguments)
    {
        // RECORDWRITER_PATH comes from outside this file as a string macro. The fixed --go
        // argument is appended after the caller's arguments.
        m_process.setProgram(QStringLiteral(RECORDWRITER_PATH));
        m_process.setArguments(arguments + QStringList { QStringLiteral("--go") });
        // Keeping stderr apart means finish only counts the result lines the writer prints on
        // stdout.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
    }
    // Kills a writer that is still running, for example after a failed check, so it cannot keep
    // the file open into the next test.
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
        // Data may arrive in pieces, so the loop waits for a whole line, allowing up to 60 seconds
        // for each piece.
        while (!m_process.canReadLine()) {
            CHECK_VERIFY(m_process.waitForReadyRead(60000));
        }
        // The first line must read exactly "ready" once surrounding whitespace is dropped.
        CHECK_COMPARE(m_process.readLine().trimmed(), QByteArray("ready"));
        return true;
    }
    // The writer reads this line on its standard input as the signal to begin its writes.
    void go() { m_process.write("go\n"); }

    // Every line the writer printed, once it has ended on its own.
    bool finish(QStringList *lines)
    {
        // Allows two minutes for the whole run. Output is split on newlines with empty pieces
        // dropped, and the tests count one line per finished operation.
        CHECK_VERIFY(m_process.waitForFinished(120000));
        *lines = QString::fromUtf8(m_process.readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        CHECK_COMPARE(m_process.exitStatus(), QProcess::NormalExit);
        return true;
    }

private:
    QProcess m_process;
};

// Runs two writers that start their writes together and returns what each printed.
bool runTogether(const QStringList &first, const QStringList &second, QStringList *firstLines,
    QStringList *secondLines)
{
    // Both processes start, and both must report ready, before either is told to go. Both have
    // therefore opened the file before the first write happens.
    Writer one(first);
    Writer two(second);
    CHECK_VERIFY(one.ready());
    CHECK_VERIFY(two.ready());
    // The two go lines are sent back to back so that the writes of both processes overlap.
    one.go();
    two.go();
    // Finished in order. If the first check fails, the second Writer's destructor kills its
    // process on the way out.
    CHECK_VERIFY(one.finish(firstLines));
    CHECK_VERIFY(two.finish(secondLines));
    return true;
}

} // namespace

class TestTraineeDatabase : public QObject
{
    Q_OBJECT
private:
    // Recreated in init and destroyed in cleanup, so every test function and every data row starts
    // with an empty folder that is deleted afterwards.
    std::unique_ptr<QTemporaryDir> m_folder;

    // The trailing slash matters: TraineeDatabase is always given a folder path that ends in '/'.
    QString folder() const { return m_folder->path() + QLatin1Char('/'); }
    QString file() const { return folder() + TraineeDatabase::FileName; }

    // The database is returned even when opening failed, so tests can inspect failure(); the
    // warning puts the message into the test log.
    std::unique_ptr<TraineeDatabase> opened()
    {
        auto database = std::make_unique<TraineeDatabase>(folder());
        if (!database->OpenTraineeTable())
            qWarning() << database->failureMessage();
        return database;
    }

private Q_SLOTS:
    // QTest calls init before, and cleanup after, each test function and each of its data rows.
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }
    void cleanup() { m_folder.reset(); }

    void missingFileIsCreatedEmptyAndKeepsWhatIsAdded()
    {
        QVERIFY(!QFileInfo::exists(file()));
        {
            // The file does not exist yet, so opening must create it and still report no failure.
            auto database = opened();
            QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
            QCOMPARE(
                database->FindTrainee(QStringLiteral("علي")), TraineeDatabase::Lookup::NotFound);
            // The padding spaces are stripped before storing; the reopened record's name below is
            // the bare name.
            QVERIFY(database->AddTrainee(QStringLiteral("  علي  ")));
        }
        // A second instance reads only what reached the file, not what the first instance kept in
        // memory.
        auto reopened = opened();
        QCOMPARE(reopened->FindTrainee(QStringLiteral("علي")), TraineeDatabase::Lookup::Found);
        QCOMPARE(reopened->currentRecord().name, QStringLiteral("علي"));
        // A freshly added trainee starts at level 1 with all fourteen scores empty.
        QCOMPARE(reopened->ReadTraineeLevel(), 1);
        QCOMPARE(reopened->ReadTestScores(), QStringList(14, QString()));
    }

    // Only spaces are trimmed, not tabs. Case is folded across scripts, but accents and hamza are
    // not removed, and inner spacing counts. Quotes, SQL fragments, LIKE wildcards, control and
    // bidi characters, NUL and very long names are stored and compared as plain characters.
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
        // If % or _ acted as LIKE wildcards the two names would match; the row expects them not
        // to.
        QTest::newRow("percent and underscore")
            << QStringLiteral("50%_a") << QStringLiteral("50%_b") << false;
        QTest::newRow("control characters")
            << QStringLiteral("a\x01\x1b b") << QStringLiteral("a\x01\x1b b") << true;
        QTest::newRow("bidi controls") << QStringLiteral("\u202Eعلي\u2067x\u2069")
                                       << QStringLiteral("\u202Eعلي\u2067x\u2069") << true;
        QTest::newRow("bidi control matters")
            << QStringLiteral("\u202Eعلي") << QStringLiteral("علي") << false;
        // fromUtf16 with an explicit length of 5 keeps the NUL inside the string instead of ending
        // it at "ab".
        QTest::newRow("embedded NUL")
            << QString::fromUtf16(u"ab\u0000cd", 5) << QString::fromUtf16(u"ab\u0000cd", 5) << true;
        QTest::newRow("NUL does not end the name")
            << QString::fromUtf16(u"ab\u0000cd", 5) << QStringLiteral("ab") << false;
        // Ten thousand copies of U+0628. The next row removes one character and must no longer
        // match.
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
        {
            auto database = opened();
            // Added and closed in one instance, then searched in another, so the match is made
            // against what was saved.
            QVERIFY(database->AddTrainee(stored));
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(searched),
            found ? TraineeDatabase::Lookup::Found : TraineeDatabase::Lookup::NotFound);
        // The stored name is expected in its trimmed form, the same form TraineeName::trimmed
        // produces.
        const QString kept = TraineeName::trimmed(stored);
        if (found)
            QCOMPARE(database->currentRecord().name, kept);
        // Whatever the name held, the table is intact and holds exactly the one record.
        RawTable raw(file());
        // Exactly one row, holding the trimmed name, shows the name was stored as data. Names
        // written as SQL neither ran as statements nor changed the table.
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("SELECT \"User Name\" FROM \"جدول1\"")).toString(), kept);
    }

    // The file is renamed to a different letter case. Opening must find it under that name, report
    // that path, and create no second file under the usual name.
    void fileNameIsMatchedWithoutRegardToCase()
    {
        const QString lowerCase = folder() + QStringLiteral("text.mdb");
        {
            auto database = opened();
            QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
        }
        QVERIFY(QFile::rename(file(), lowerCase));
        auto database = opened();
        QCOMPARE(database->filePath(), lowerCase);
        QCOMPARE(database->FindTrainee(QStringLiteral("ali")), TraineeDatabase::Lookup::Found);
        QVERIFY(!QFileInfo::exists(file()));
    }

    void aNameStoredTwiceGivesTheFirstRecordInTableOrder()
    {
        // The returned instance is a temporary destroyed at the end of the statement; it serves
        // only to create the file and the keyed table.
        opened();
        RawTable raw(file());
        // Two rows share the key 'ali', level 7 inserted first and then level 3. A lookup must
        // pick the first by rowid, which holds 7.
        for (int level : { 7, 3 }) {
            raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") "
                                    "VALUES ('Ali', ?, 'ali')"),
                { level });
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(QStringLiteral("ALI")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->ReadTraineeLevel(), 7);

        QVERIFY(database->RecordTestScore(QStringLiteral("Ali"), 2, 50, Progress));
        // COUNT skips NULLs, so 1 means only one of the two rows received the score. SQLite column
        // names ignore case, so "Test2" is the same column as test2.
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(\"Test2\") FROM \"جدول1\"")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("SELECT \"Test2\" FROM \"جدول1\" ORDER BY rowid LIMIT 1"))
                     .toDouble(),
            50.0);
    }

    // A storedLevel of 0 means no record exists before the score is recorded. A pass is 60 or more
    // and lifts the level to lesson + 1 only when that is higher; a retake of lesson 3 at level 10
    // stays at 10. With no record, failing lesson 5 gives level 5 and passing it gives 6. Score
    // text keeps at most two decimals and drops trailing zeros, so 72.333 becomes "72.33" and 60.0
    // becomes "60".
    void testScores_data()
    {
        QTest::addColumn<int>("storedLevel"); // 0: no record yet
        QTest::addColumn<int>("lesson");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("expectedLevel");
        QTest::addColumn<QString>("expectedText");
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
            // The UPDATE has no WHERE clause; that is sound because the table holds just this one
            // record.
            if (storedLevel > 0) {
                QVERIFY(database->AddTrainee(Visitor));
                RawTable(file()).exec(
                    QStringLiteral("UPDATE \"جدول1\" SET \"Level\" = ?"), { storedLevel });
            }
            // With an existing record the padded, upper-cased name must match Visitor. Without
            // one, a new record is made, named as written but trimmed.
            QVERIFY(database->RecordTestScore(
                QStringLiteral(" UNKNOWN user "), lesson, score, Progress));
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(Visitor), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->currentRecord().name,
            storedLevel > 0 ? Visitor : QStringLiteral("UNKNOWN user"));
        QCOMPARE(database->ReadTraineeLevel(), expectedLevel);
        QStringList expectedScores(14, QString());
        // Lesson n fills slot n - 1; every other score stays empty.
        expectedScores[lesson - 1] = expectedText;
        QCOMPARE(database->ReadTestScores(), expectedScores);
    }

    void laterAttemptsOverwriteAndOtherScoresStay()
    {
        auto database = opened();
        // Lesson 1 at 90 passes and sets level 2. Lesson 3 at 55.5 fails and keeps 2. Lesson 1
        // again at 61.25 overwrites the 90 and passes, but 2 is not higher, so the level stays 2.
        QVERIFY(database->RecordTestScore(Visitor, 1, 90, Progress));
        QVERIFY(database->RecordTestScore(Visitor, 3, 55.5, Progress));
        QVERIFY(database->RecordTestScore(Visitor, 1, 61.25, Progress));
        QCOMPARE(database->FindTrainee(Visitor), TraineeDatabase::Lookup::Found);
        QStringList expected(14, QString());
        expected[0] = QStringLiteral("61.25");
        expected[2] = QStringLiteral("55.5");
        QCOMPARE(database->ReadTestScores(), expected);
        QCOMPARE(database->ReadTraineeLevel(), 2);
    }

    // Lessons outside 1 to 14, and a NaN score, must be refused before any record is created.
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
        QVERIFY(!database->RecordTestScore(Visitor, lesson, score, Progress));
        // The refused call must not have added the trainee either.
        QCOMPARE(database->FindTrainee(Visitor), TraineeDatabase::Lookup::NotFound);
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
        QFETCH(QString, kind);
        // An upper-case name for the file, so a foreign file is still found through the
        // case-insensitive match.
        const QString path = folder() + QStringLiteral("TEXT.MDB");
        if (kind == QLatin1String("jet")) {
            QByteArray jet(4096, '\0');
            // A 4096-byte file beginning with a Jet-style signature.
            jet.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
            QVERIFY(writeFile(path, jet));
        } else if (kind == QLatin1String("damaged")) {
            QVERIFY(
                writeFile(path, QByteArray("SQLite format 3\0", 16) + QByteArray(2000, '\x7f')));
        } else if (kind == QLatin1String("text")) {
            QVERIFY(writeFile(path, "User Name,Level\r\nAli,3\r\n"));
        } else {
            // Both SQLite cases are valid databases: one lacks the trainee table, the other has
            // the table with only two of its fields.
            RawTable raw(path);
            if (kind == QLatin1String("other table"))
                raw.exec(QStringLiteral("CREATE TABLE pupils (name TEXT)"));
            else
                raw.exec(QStringLiteral(
                    "CREATE TABLE \"جدول1\" (\"User Name\" TEXT, \"Level\" INTEGER)"));
        }
        // Content hash and modification time are taken before opening; both must be identical
        // after every refused operation.
        const QByteArray before = fingerprint(path);
        const QDateTime modified = QFileInfo(path).lastModified();

        TraineeDatabase database(folder());
        QVERIFY(!database.OpenTraineeTable());
        // Every kind of file here is reported as NotOurs, and the message names the path. Each
        // later operation then fails or refuses instead of writing.
        QCOMPARE(database.failure(), TraineeDatabase::Failure::NotOurs);
        QVERIFY(database.failureMessage().contains(path));
        QCOMPARE(database.FindTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Failed);
        QVERIFY(!database.AddTrainee(QStringLiteral("Ali")));
        QVERIFY(!database.RecordTestScore(QStringLiteral("Ali"), 1, 80, Progress));

        QCOMPARE(fingerprint(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        // The folder must still hold only the foreign file: no journal and no second file under
        // the usual name.
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList { QStringLiteral("TEXT.MDB") });
    }

    void anEmptyFileBecomesTheTable()
    {
        // A zero-byte file is taken as a new file: the table is created in it and trainees can be
        // added.
        QVERIFY(writeFile(file(), QByteArray()));
        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
    }

    // Opening adds the NameKey column to the keyless table. The existing row is found by a
    // differently cased, accented name, with its level and second score intact.
    void aTableWithoutTheKeyIsGivenOne()
    {
        {
            RawTable raw(file());
            createTableWithoutKey(raw);
        }
        auto database = opened();
        QCOMPARE(database->FindTrainee(QStringLiteral("ÉMILE")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->ReadTraineeLevel(), 3);
        QCOMPARE(database->ReadTestScores().at(1), QStringLiteral("88.5"));
        RawTable raw(file());
        QVERIFY(tableColumns(raw).contains(QStringLiteral("NameKey")));
    }

    void aReadOnlyFileWithoutTheKeyIsReadAsItIs()
    {
        {
            RawTable raw(file());
            createTableWithoutKey(raw);
            raw.exec(QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\") "
                                    "VALUES ('Ali', 5), ('ALI', 9)"));
        }
        // Leaves only read permission for owner and group, so a normal user cannot write the file.
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup));
        if (QFileInfo(file()).isWritable()) {
            // Permissions do not bind this user: the file's header tells the engine instead
            // that it may only read it.
            QFile header(file());
            QVERIFY(header.open(QIODevice::ReadWrite));
            QVERIFY(header.seek(18));
            header.write("\x03", 1);
        }
        // Taken after any header change, so the comparison below covers only what opening and
        // using the database do.
        const QByteArray before = fingerprint(file());

        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        // Without a NameKey column, lookups still trim and fold case over the stored names.
        QCOMPARE(database->FindTrainee(QStringLiteral(" émile")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->currentRecord().name, QStringLiteral("Émile"));
        QCOMPARE(database->ReadTraineeLevel(), 3);
        QCOMPARE(database->ReadTestScores().at(1), QStringLiteral("88.5"));
        // "Ali" at level 5 comes before "ALI" at level 9 in table order, so the lookup yields 5.
        QCOMPARE(database->FindTrainee(QStringLiteral("ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->ReadTraineeLevel(), 5);
        QCOMPARE(database->FindTrainee(QStringLiteral("Omar")), TraineeDatabase::Lookup::NotFound);
        // Writing is refused as CannotSave. The fingerprint and the column list below show that
        // neither the score nor the NameKey column reached the file.
        QVERIFY(!database->RecordTestScore(QStringLiteral("Ali"), 1, 90, Progress));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);

        QCOMPARE(fingerprint(file()), before);
        RawTable raw(file());
        QVERIFY(!tableColumns(raw).contains(QStringLiteral("NameKey")));
    }

    void aRefusedSaveIsReported()
    {
        {
            auto database = opened();
            QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
        }
        // The engine refuses every change, as a full disk or a locked file would.
        RawTable(file()).exec(QStringLiteral("CREATE TRIGGER refuse_insert BEFORE INSERT ON "
                                             "\"جدول1\" BEGIN SELECT RAISE(ABORT, 'full'); END"));
        // Each RawTable is a temporary, so each trigger is committed and its connection closed
        // before the database is opened again.
        RawTable(file()).exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON "
                                             "\"جدول1\" BEGIN SELECT RAISE(ABORT, 'full'); END"));

        auto database = opened();
        // The insert trigger aborts the add. The failure is CannotSave, and the message names the
        // file's path.
        QVERIFY(!database->AddTrainee(QStringLiteral("Omar")));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
        QVERIFY(database->failureMessage().contains(database->filePath()));
        QVERIFY(!database->RecordTestScore(QStringLiteral("Ali"), 1, 90, Progress));
        // Recording for a new name needs an insert, so this fails as well and leaves no partial
        // record behind.
        QVERIFY(!database->RecordTestScore(QStringLiteral("Omar"), 1, 90, Progress));

        // Nothing half-written: Ali is as before and Omar does not exist.
        QCOMPARE(database->FindTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database->ReadTestScores(), QStringList(14, QString()));
        QCOMPARE(database->FindTrainee(QStringLiteral("Omar")), TraineeDatabase::Lookup::NotFound);
    }

    void aFolderThatCannotHoldTheFileIsReported()
    {
        // A file stands where the folder would have to be made.
        QVERIFY(writeFile(folder() + QStringLiteral("not a folder"), "text"));
        // Making the "raqim" folder would need "not a folder" to be a directory, but it is a file.
        // The failure is CannotCreate, and the message names the obstacle.
        TraineeDatabase database(folder() + QStringLiteral("not a folder/raqim/"));
        QVERIFY(!database.OpenTraineeTable());
        QCOMPARE(database.failure(), TraineeDatabase::Failure::CannotCreate);
        QVERIFY(database.failureMessage().contains(QStringLiteral("not a folder")));
    }

    // The user's records folder does not exist before the first trainee is written.
    void aMissingFolderIsMadeForTheFirstRecords()
    {
        // Neither "data" nor "raqim" exists yet; opening and adding create both levels before
        // writing the file.
        TraineeDatabase database(folder() + QStringLiteral("data/raqim/"));
        QVERIFY(database.OpenTraineeTable());
        QVERIFY(database.AddTrainee(QStringLiteral("Ali")));
        QVERIFY(QFile::exists(folder() + QStringLiteral("data/raqim/Text.mdb")));
    }

    void lookupsUseTheIndex()
    {
        opened();
        RawTable raw(file());
        // A lookup by NameKey in table order must use an index. A plan that needs a TEMP B-TREE
        // would mean sorting the matches by rowid instead of reading them in index order.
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

    // Two locks, four operations, each with the lock kept or released: sixteen rows.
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
        QFETCH(QString, operation);
        QFETCH(QString, lock);
        QFETCH(bool, releasedWhileWaiting);
        // Adding and recording need to write, so either lock stops them. Opening and finding only
        // read, so only the exclusive lock stops them; finding under an immediate lock, for
        // example, must go through at once.
        const bool writing
            = operation == QLatin1String("add") || operation == QLatin1String("record");
        const bool blocked = writing || lock == QLatin1String("exclusive");
        {
            auto database = opened();
            QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
        }
        TraineeDatabase database(folder());
        // Sixty seconds leaves ample time for the callback to release the lock. Three hundred
        // milliseconds keeps the rows where the lock stays held short.
        database.setBusyWait(releasedWhileWaiting ? 60000 : 300);
        // For operations other than opening, the database is opened before the lock is taken, so
        // only the operation itself meets the lock.
        if (operation != QLatin1String("open"))
            QVERIFY(database.OpenTraineeTable());

        auto holder = std::make_unique<RawTable>(file());
        // BEGIN EXCLUSIVE shuts out readers and writers. BEGIN IMMEDIATE shuts out other writers
        // only. The uncommitted update makes the holder a writer in the middle of its work.
        holder->exec(QStringLiteral("BEGIN %1").arg(lock.toUpper()));
        holder->exec(QStringLiteral("UPDATE \"جدول1\" SET \"Level\" = 7"));
        const QByteArray before = fingerprint(file());
        int waits = 0;
        // Runs whenever the database meets the lock. Destroying the holder closes its connection,
        // which rolls its open transaction back and frees the file.
        database.setWaiting([&] {
            ++waits;
            if (releasedWhileWaiting)
                holder.reset();
        });

        bool succeeded = false;
        if (operation == QLatin1String("open"))
            succeeded = database.OpenTraineeTable();
        else if (operation == QLatin1String("find"))
            succeeded
                = database.FindTrainee(QStringLiteral("ali")) == TraineeDatabase::Lookup::Found;
        else if (operation == QLatin1String("add"))
            succeeded = database.AddTrainee(QStringLiteral("Omar"));
        else
            succeeded = database.RecordTestScore(QStringLiteral("Ali"), 1, 75, Progress);

        if (!blocked) {
            // Readers go on while another program writes.
            QVERIFY(succeeded);
            // Reading while another connection holds an immediate lock must not trigger the
            // waiting callback at all.
            QCOMPARE(waits, 0);
            return;
        }
        QVERIFY2(waits > 0, qPrintable(database.failureMessage()));
        if (releasedWhileWaiting) {
            QVERIFY(succeeded);
            // The first callback removes the holder, so the lock is gone by the next try and the
            // callback runs exactly once.
            QCOMPARE(waits, 1);
            QCOMPARE(database.failure(), TraineeDatabase::Failure::None);
            return;
        }
        QVERIFY(!succeeded);
        QCOMPARE(database.failure(), TraineeDatabase::Failure::Busy);
        const QString message = database.failureMessage();
        // The Busy message carries the wording about another program, never the wording used for a
        // damaged file, and it names the path.
        QVERIFY2(message.contains(QStringLiteral("برنامج آخر")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("تالف")), qPrintable(message));
        QVERIFY(message.contains(database.filePath()));
        // The file is unchanged: the blocked operation wrote nothing, and the holder's update was
        // never committed.
        QCOMPARE(fingerprint(file()), before);

        // Let go, the file is the same and the same step goes through.
        holder->exec(QStringLiteral("ROLLBACK"));
        holder.reset();
        QVERIFY(database.OpenTraineeTable());
        QCOMPARE(database.FindTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(database.ReadTraineeLevel(), 1);
    }

    void aNameAddedMeanwhileIsNotAddedTwice()
    {
        auto first = opened();
        auto second = opened();
        QCOMPARE(first->FindTrainee(QStringLiteral("Sara")), TraineeDatabase::Lookup::NotFound);
        QCOMPARE(second->FindTrainee(QStringLiteral("sara")), TraineeDatabase::Lookup::NotFound);
        // The second instance adds "sara" and passes lesson 1, raising the level to 2, after the
        // first instance has already looked and found nothing.
        QVERIFY(second->AddTrainee(QStringLiteral("sara")));
        QVERIFY(second->RecordTestScore(QStringLiteral("SARA"), 1, 80, Progress));

        // Adding "Sara" in the first instance takes up the record the second one created, with its
        // stored name "sara" and level 2, instead of inserting another row.
        QVERIFY(first->AddTrainee(QStringLiteral("Sara")));
        QCOMPARE(first->currentRecord().name, QStringLiteral("sara"));
        QCOMPARE(first->ReadTraineeLevel(), 2);
        RawTable raw(file());
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), 1);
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
        // The file and table exist before either writer starts, so both only add rows and record
        // scores.
        opened();
        // Passed to each writer after --wait.
        const QString wait = QStringLiteral("30000");
        QStringList firstLines;
        QStringList secondLines;
        QVERIFY(runTogether({ QStringLiteral("record"), folder(), firstPrefix,
                                QString::number(trainees), QStringLiteral("1"),
                                QString::number(firstLastLesson), QStringLiteral("--wait"), wait },
            { QStringLiteral("record"), folder(), secondPrefix, QString::number(trainees),
                QString::number(secondFirstLesson), QStringLiteral("14"), QStringLiteral("--wait"),
                wait },
            &firstLines, &secondLines));
        QCOMPARE(firstLines.filter(QStringLiteral("fail")), QStringList());
        QCOMPARE(secondLines.filter(QStringLiteral("fail")), QStringList());
        // One line per recorded score, for example 5 × 7 = 35 for the first writer. The second
        // prints 5 × (15 − 8) = 35 in the same-trainee row and 5 × 14 = 70 in the other.
        QCOMPARE(firstLines.size(), trainees * firstLastLesson);
        QCOMPARE(secondLines.size(), trainees * (15 - secondFirstLesson));

        // Every confirmed score is in the one record of its trainee.
        const QList<QPair<QString, QPair<int, int>>> writers {
            { firstPrefix, { 1, firstLastLesson } }, { secondPrefix, { secondFirstLesson, 14 } }
        };
        RawTable raw(file());
        // Shared names must have produced one row each, so the count is 5 with the same prefix and
        // 10 with different ones.
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(),
            firstPrefix == secondPrefix ? trainees : 2 * trainees);
        auto database = opened();
        for (const auto &writer : writers) {
            for (int trainee = 0; trainee < trainees; ++trainee) {
                const QString name = writer.first + QString::number(trainee);
                QCOMPARE(database->FindTrainee(name), TraineeDatabase::Lookup::Found);
                const QStringList scores = database->ReadTestScores();
                for (int lesson = writer.second.first; lesson <= writer.second.second; ++lesson)
                    QCOMPARE(scores.at(lesson - 1), RecordWriterScores::text(trainee, lesson));
            }
        }
    }

    // Without a prior open, both writers find no file and must both create it before adding the
    // same forty names.
    void twoProgramsAddingOneNewNameGiveOneRecord()
    {
        // Neither program finds the file: both create it, then sign in the same new names.
        const int names = 40;
        const QStringList arguments { QStringLiteral("add"), folder(), QStringLiteral("N"),
            QString::number(names), QStringLiteral("--wait"), QStringLiteral("30000") };
        QStringList firstLines;
        QStringList secondLines;
        QVERIFY(runTogether(arguments, arguments, &firstLines, &secondLines));
        QCOMPARE(firstLines.filter(QStringLiteral("fail")), QStringList());
        QCOMPARE(secondLines.filter(QStringLiteral("fail")), QStringList());
        QCOMPARE(firstLines.size(), names);
        QCOMPARE(secondLines.size(), names);

        RawTable raw(file());
        // Forty rows with forty distinct keys: no name was inserted twice, even though both
        // processes added all of them.
        QCOMPARE(raw.value(QStringLiteral("SELECT COUNT(*) FROM \"جدول1\"")).toInt(), names);
        QCOMPARE(
            raw.value(QStringLiteral("SELECT COUNT(DISTINCT \"NameKey\") FROM \"جدول1\"")).toInt(),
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
        QFETCH(bool, headerWritten);
        // What a program killed while it created the file leaves: some of the new pages, with
        // or without the engine's header, and the journal to roll them back by. The engine
        // rolls the file back to nothing, which is a new file, not someone else's.
        QTemporaryDir creating;
        const QString source = creating.filePath(QStringLiteral("Text.mdb"));
        const QString journal = file() + QStringLiteral("-journal");
        {
            RawTable raw(source);
            // With a two-page cache, the 200 inserts of 500 characters each overflow memory. The
            // engine writes pages into the file while the transaction is still open, alongside a
            // journal holding the rollback data.
            raw.exec(QStringLiteral("PRAGMA cache_size = 2"));
            raw.exec(QStringLiteral("BEGIN"));
            raw.exec(QStringLiteral("CREATE TABLE \"جدول1\" (\"User Name\" TEXT)"));
            for (int row = 0; row < 200; ++row)
                raw.exec(QStringLiteral("INSERT INTO \"جدول1\" VALUES (?)"),
                    { QString(500, QChar(u'م')) });
            // A non-empty file proves pages were already written before the commit.
            QVERIFY(QFileInfo(source).size() > 0);
            // The journal is copied next to the test file, so opening finds it there and rolls the
            // file back.
            QVERIFY(QFile::copy(source + QStringLiteral("-journal"), journal));
            // Copied mid-transaction, the file holds pages but not yet the header. Copied after
            // the commit, it has the header, but the copied journal still rolls it back to empty.
            if (!headerWritten)
                QVERIFY(QFile::copy(source, file()));
            raw.exec(QStringLiteral("COMMIT"));
            if (headerWritten)
                QVERIFY(QFile::copy(source, file()));
        }
        QFile header(file());
        QVERIFY(header.open(QIODevice::ReadOnly));
        // Confirms each row arranged the header state it names.
        QCOMPARE(header.read(16) == QByteArray("SQLite format 3\0", 16), headerWritten);
        header.close();

        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        // Opening must roll back and remove the journal, then treat the emptied file as new: Ali
        // is absent, adding works, and the table has one row.
        QVERIFY(!QFileInfo::exists(journal));
        QCOMPARE(database->FindTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::NotFound);
        QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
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
        QFETCH(QString, operation);
        // The records of a lab, kept by the program elsewhere and brought here.
        {
            // The file is created by the program in another folder and then copied in, so its
            // schema is the program's own.
            QTemporaryDir elsewhere;
            {
                TraineeDatabase lab(elsewhere.path() + QLatin1Char('/'));
                QVERIFY(lab.OpenTraineeTable());
            }
            QVERIFY(QFile::copy(elsewhere.filePath(TraineeDatabase::FileName), file()));
        }
        {
            RawTable raw(file());
            // Three hundred rows in one transaction make the file span well past the fourth page,
            // with NameKey filled from TraineeName::matchKey.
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
            // The overwrite at 4096 × 3 bytes relies on SQLite's default 4096-byte page size, so
            // it hits whole pages inside the file.
            QFile damaged(file());
            QVERIFY(damaged.open(QIODevice::ReadWrite));
            QByteArray noise(4096, '\0');
            // A fixed seed makes the noise, and so the damage, the same in every run; fillRange
            // writes 4096 / 4 = 1024 words.
            QRandomGenerator random(13);
            random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
            QVERIFY(damaged.seek(4096 * 3));
            damaged.write(noise);
        }
        {
            RawTable raw(file());
            // quick_check must report something other than "ok", confirming the damage before the
            // program opens the file.
            QVERIFY(
                raw.value(QStringLiteral("PRAGMA quick_check")).toString() != QLatin1String("ok"));
        }
        const QByteArray before = fingerprint(file());

        auto database = opened();
        const bool written = operation == QLatin1String("record")
            ? database->RecordTestScore(QStringLiteral("متدرب 7"), 3, 80, Progress)
            : database->AddTrainee(QStringLiteral("Ali"));
        // Either write is refused as Damaged, with the damage wording and the path in the message.
        // The fingerprint shows nothing was written.
        QVERIFY(!written);
        QCOMPARE(database->failure(), TraineeDatabase::Failure::Damaged);
        QVERIFY(database->failureMessage().contains(QStringLiteral("تالف")));
        QVERIFY(database->failureMessage().contains(database->filePath()));
        QCOMPARE(fingerprint(file()), before);
    }

    void anEmptyDatabaseIsNew()
    {
        {
            // The engine's header and an empty schema: a table made and dropped again.
            RawTable raw(file());
            // Creating and dropping a table leaves a non-empty file with SQLite's header but no
            // tables. It must be treated as new rather than as someone else's.
            raw.exec(QStringLiteral("CREATE TABLE scratch (x)"));
            raw.exec(QStringLiteral("DROP TABLE scratch"));
        }
        QVERIFY(QFileInfo(file()).size() > 0);
        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
    }

    // An empty variant gives an empty string. Doubles lose trailing zeros, an integer 75 prints as
    // "75", and text already stored is returned unchanged.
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

// Builds a main with a QCoreApplication and no GUI. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTraineeDatabase)
#include "tst_traineedatabase.moc"
