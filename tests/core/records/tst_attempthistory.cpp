// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The attempt history on either engine: Text.mdb in a temporary folder, or, with
// RAQIM_TEST_DATABASE(_FILE) set, a PostgreSQL server (testdatabase.h).
#include "attemptexport.h"
#include "attempthistory.h"
#include "checks.h"
#include "classroster.h"
#include "keptattempts.h"
#include "lessoncatalogue.h"
#include "postgresaddress.h"
#include "serverproxy.h"
#include "testdatabase.h"
#include "traineedatabase.h"
#include "traineefileholder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <future>
#include <memory>

namespace {

using Kind = Attempt::Kind;

// The test's own look at the records as they are, and what it arranges that the program never
// writes, on the engine of the run.
class RawRecords
{
public:
    // Holds a reference to the run's TestDatabase, which must outlive it; raw() makes a new one
    // for each use.
    explicit RawRecords(TestDatabase &records)
        : m_records(records)
    {
    }
    // Closing here ends the raw connection along with each RawRecords' scope. The tests keep these
    // objects in blocks or temporaries that end before the program opens the records again.
    ~RawRecords() { m_records.close(); }

    // True when the statement ran. A failed statement gives false and no message.
    bool exec(const QString &sql) { return m_records.exec(sql).isActive(); }
    // Every row the statement gives, its columns joined by "|".
    QStringList rows(const QString &sql)
    {
        // A failed statement gives the single row "failed: " plus the statement. A comparison of
        // rows then shows which query failed rather than an empty list.
        QSqlQuery query = m_records.exec(sql);
        QStringList rows;
        if (!query.isActive())
            return { QStringLiteral("failed: ") + sql };
        while (query.next()) {
            QStringList columns;
            for (int column = 0; column < query.record().count(); ++column)
                columns << query.value(column).toString();
            // For example, kind and started_at come out as one string such as
            // lesson|2025-03-01T09:30:05Z.
            rows << columns.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The definition of a table's columns, as the engine tells it.
    QStringList definition(const QString &table)
    {
        // On a server this gives one row per column, as name|type in column order from
        // information_schema. In a file it gives the stored CREATE text of the table from
        // sqlite_master. The table name goes into the statement as it is, so it must not contain a
        // single quote.
        return TestDatabase::onServer()
            ? rows(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                  "WHERE table_schema = current_schema() AND table_name = '%1' "
                                  "ORDER BY ordinal_position")
                       .arg(table))
            : rows(
                QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = '%1'").arg(table));
    }

private:
    TestDatabase &m_records;
};

// Five distinct pairs of expected and typed character: ش right, ش as س, ة as ه, م as the Backspace
// character and Enter right. One kept attempt therefore makes five attempt_keys rows. The net
// speed follows the seconds given; score and target speed are left unset for each caller to
// choose.
Attempt sample(Kind kind, const QString &item, int seconds = 95)
{
    Attempt attempt;
    attempt.kind = kind;
    attempt.item = item;
    attempt.startedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 30, 5), Qt::UTC);
    attempt.seconds = seconds;
    attempt.typedLetters = 240;
    attempt.errors = 6;
    attempt.netLettersPerMinute = Attempt::netSpeed(240, 6, seconds);
    attempt.keys.countRight(QChar(u'ش'), 30);
    attempt.keys.countWrong(QChar(u'ش'), QChar(u'س'), 4);
    attempt.keys.countWrong(QChar(u'ة'), QChar(u'ه'), 1);
    attempt.keys.countWrong(QChar(u'م'), QChar(8), 1);
    attempt.keys.countRight(QChar(13), 16);
    return attempt;
}

// Compares only the attempt's own values, not the entry's trainee or number. It returns bool so it
// can sit inside QVERIFY.
bool sameAttempt(const Attempt &read, const Attempt &kept)
{
    CHECK_COMPARE(read.kind, kept.kind);
    CHECK_COMPARE(read.item, kept.item);
    CHECK_COMPARE(read.startedAt, kept.startedAt);
    CHECK_COMPARE(read.seconds, kept.seconds);
    CHECK_COMPARE(read.typedLetters, kept.typedLetters);
    CHECK_COMPARE(read.errors, kept.errors);
    CHECK_COMPARE(read.netLettersPerMinute, kept.netLettersPerMinute);
    CHECK_COMPARE(read.score, kept.score);
    CHECK_COMPARE(read.targetSpeed, kept.targetSpeed);
    CHECK_VERIFY(read.keys == kept.keys);
    return true;
}

} // namespace

// Lets QTest::addColumn<Attempt> and QFETCH carry an Attempt through a data table.
Q_DECLARE_METATYPE(Attempt)

// The attempt history beside the trainee table: every kind of attempt with its keys, kept in
// one transaction and read back by the trainee's name; the trainee table left as it was.
class TestAttemptHistory : public QObject
{
    Q_OBJECT
private:
    // Made anew by init() and dropped by cleanup(), so each test function starts on its own empty
    // records.
    std::unique_ptr<TestDatabase> m_database;

    QString file() const { return m_database->file(); }
    RawRecords raw() { return RawRecords(*m_database); }

    // Opens the run's own records. The static form below takes any location, such as one through
    // the proxy.
    std::unique_ptr<TraineeDatabase> opened() { return opened(m_database->location()); }
    // Every call makes a fresh TraineeDatabase, as a new run of the program would. The open's
    // result is not returned; tests that need it read failure() afterwards.
    static std::unique_ptr<TraineeDatabase> opened(const RecordsLocation &location)
    {
        auto database = std::make_unique<TraineeDatabase>(location);
        database->setBusyWait(300);
        database->openTraineeTable();
        return database;
    }

    // One fresh open per kept attempt, so successive keeps share no connection or history object.
    bool keep(const QString &trainee, const Attempt &attempt)
    {
        auto database = opened();
        AttemptHistory history(*database);
        return history.record(trainee, attempt);
    }

    // The test's server through a relay the test can cut.
    RecordsLocation throughProxy(const ServerProxy &proxy) const
    {
        // The same server address with its port swapped for the proxy's, and the same folder.
        // Cutting the proxy then cuts only this connection, while raw() and read() keep using the
        // run's own address.
        QUrl url(m_database->address());
        url.setPort(proxy.port());
        return RecordsLocation::onServer(url.toString(QUrl::FullyEncoded), m_database->folder());
    }
    // The real server's port, which the proxy relays to.
    quint16 serverPort() const { return PostgresAddress::parse(m_database->address()).port(); }

    // A failed read is logged with the database's message and returns whatever was filled. A size
    // comparison after it then fails with the reason in the log.
    QVector<AttemptHistory::Entry> read(const QString &trainee)
    {
        auto database = opened();
        AttemptHistory history(*database);
        QVector<AttemptHistory::Entry> entries;
        if (!history.read(trainee, &entries))
            qWarning() << "reading failed:" << database->failureMessage();
        return entries;
    }

private Q_SLOTS:
    void init() { m_database = std::make_unique<TestDatabase>(); }
    void cleanup() { m_database.reset(); }

    // Six kinds spread over the optional values. The score is absent, zero, fractional or whole;
    // the target speed absent or fractional; the item once empty; 30 and 3600 seconds change the
    // speed. Zero must read back as zero, not as no score.
    void everyKindIsKeptWithItsKeys_data()
    {
        QTest::addColumn<Attempt>("attempt");
        Attempt lesson = sample(Kind::Lesson, QStringLiteral("3"));
        lesson.score = 87;
        lesson.targetSpeed = 120;
        Attempt passTest = sample(Kind::PassTest, QStringLiteral("12"));
        passTest.score = 72.33;
        passTest.targetSpeed = 150.5;
        Attempt dictation = sample(Kind::Dictation, QStringLiteral("7/fast"));
        dictation.targetSpeed = 120; // timed out: no grade
        Attempt exercise = sample(Kind::Exercise, QStringLiteral("slow"));
        exercise.score = 0;
        exercise.targetSpeed = 120;
        Attempt game = sample(Kind::Game, QStringLiteral("4"), 30);
        game.score = 41;
        Attempt practice = sample(Kind::Practice, QString(), 3600);
        practice.score = 100;
        practice.targetSpeed = 100;
        QTest::newRow("lesson") << lesson;
        QTest::newRow("pass test") << passTest;
        QTest::newRow("dictation timed out") << dictation;
        QTest::newRow("sentence exercise") << exercise;
        QTest::newRow("game") << game;
        QTest::newRow("practice") << practice;
    }

    void everyKindIsKeptWithItsKeys()
    {
        QFETCH(Attempt, attempt);
        QVERIFY(keep(QStringLiteral("Ali"), attempt));
        const QVector<AttemptHistory::Entry> entries = read(QStringLiteral("Ali"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).trainee, QStringLiteral("Ali"));
        QCOMPARE(entries.at(0).number, 1);
        QVERIFY(sameAttempt(entries.at(0).attempt, attempt));

        // The raw rows show the kind stored under its kindName text and the start time as ISO text
        // ending in Z.
        RawRecords raw = this->raw();
        QCOMPARE(raw.rows(QStringLiteral("SELECT kind, started_at FROM attempt_history")),
            QStringList {
                Attempt::kindName(attempt.kind) + QStringLiteral("|2025-03-01T09:30:05Z") });
        // A row per expected character and what was typed for it, right or wrong.
        QCOMPARE(raw.rows(QStringLiteral("SELECT COUNT(*) FROM attempt_keys")),
            QStringList { QStringLiteral("5") });
    }

    // The history's tables come with the records (a server's account that may not make tables
    // finds them there); keeping attempts in them leaves the trainee table as it was.
    void theTablesComeWithTheRecordsAndLeaveTheTraineeTableAlone()
    {
        {
            // Adds a trainee with a test score, so the trainee table has a row whose content can
            // be compared before and after.
            auto database = opened();
            QVERIFY(database->addTrainee(QStringLiteral("Ali")));
            QVERIFY(database->recordTestScore(
                QStringLiteral("Ali"), 1, 80, LessonCatalogue::progress()));
        }
        // The trainee table's name is quoted in the statement because it is not plain ASCII.
        const QString table = QStringLiteral("SELECT * FROM \"جدول1\"");
        QStringList rowsBefore;
        QStringList schemaBefore;
        {
            RawRecords raw = this->raw();
            rowsBefore = raw.rows(table);
            schemaBefore = raw.definition(QStringLiteral("جدول1"));
            // The history table is already there, empty, before anything was kept: opening the
            // records made it.
            QCOMPARE(raw.rows(QStringLiteral("SELECT COUNT(*) FROM attempt_history")),
                QStringList { QStringLiteral("0") });
        }
        // Reading a trainee with no attempts succeeds and gives none.
        QVERIFY(read(QStringLiteral("Ali")).isEmpty());

        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::PassTest, QStringLiteral("1"))));
        RawRecords raw = this->raw();
        QCOMPARE(raw.rows(QStringLiteral("SELECT COUNT(*) FROM attempt_history")),
            QStringList { QStringLiteral("1") });
        // Both the trainee table's rows and its definition must match what was read before the
        // attempt was kept.
        QCOMPARE(raw.rows(table), rowsBefore);
        QCOMPARE(raw.definition(QStringLiteral("جدول1")), schemaBefore);
    }

    // A file from before the history, that cannot be given its tables, is read as holding none.
    void aReadOnlyFileFromBeforeTheHistoryHoldsNone()
    {
        FILE_ONLY();
        {
            // Builds a file by hand holding only the trainee table: a name, a level and fourteen
            // test columns, with one row of sixteen values. The row has level 2, the first test at
            // 80 and the rest NULL. The file is then made read-only so the program cannot add its
            // tables. A named connection keeps clear of the program's connections.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "old");
            db.setDatabaseName(file());
            QVERIFY(db.open());
            QSqlQuery(db).exec(
                QStringLiteral("CREATE TABLE \"جدول1\" (\"User Name\" TEXT, \"Level\" INTEGER, %1)")
                    .arg([] {
                        QStringList tests;
                        for (int n = 1; n <= 14; ++n)
                            tests << QStringLiteral("\"Test%1\" REAL").arg(n);
                        return tests.join(QStringLiteral(", "));
                    }()));
            QSqlQuery(db).exec(QStringLiteral("INSERT INTO \"جدول1\" VALUES ('Ali', 2, 80, "
                                              "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                                              "NULL, NULL, NULL, NULL, NULL)"));
            // The block ends db so that removeDatabase below finds no copy of the connection still
            // in use.
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        QVERIFY(makeReadOnly(file()));
        auto database = opened();
        // The open still succeeds, and the trainee is found by a name in another letter case.
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        QCOMPARE(database->findTrainee(QStringLiteral("ali")), TraineeDatabase::Lookup::Found);
        AttemptHistory history(*database);
        // Starts with one entry, so the check below shows that read cleared it.
        QVector<AttemptHistory::Entry> entries { {} };
        QVERIFY(history.read(QStringLiteral("Ali"), &entries));
        QVERIFY(entries.isEmpty());
        // Writing fails, since the history tables cannot be added to a read-only file.
        QVERIFY(!history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
    }

    void namesDifferingInLetterCaseShareOneHistory()
    {
        // Names are matched ignoring letter case and surrounding spaces. The padded upper-case
        // name joins the first history as number 2 and is kept trimmed, in its own case. A longer
        // name starting the same way is a different trainee.
        QVERIFY(keep(QStringLiteral("Omar"), sample(Kind::Game, QStringLiteral("1"))));
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        QVERIFY(keep(QStringLiteral("  ALI "), sample(Kind::Lesson, QStringLiteral("2"))));
        const QVector<AttemptHistory::Entry> ali = read(QStringLiteral("ali"));
        QCOMPARE(ali.size(), 2);
        QCOMPARE(ali.at(0).number, 1);
        QCOMPARE(ali.at(0).attempt.item, QStringLiteral("1"));
        QCOMPARE(ali.at(1).number, 2);
        QCOMPARE(ali.at(1).trainee, QStringLiteral("ALI"));
        QVERIFY(read(QStringLiteral("Alia")).isEmpty());

        auto database = opened();
        AttemptHistory history(*database);
        QVector<AttemptHistory::Entry> all;
        // readAll does not follow recording order. The attempt kept first, by the other trainee,
        // comes last, after the shared history's two in number order.
        QVERIFY(history.readAll(&all));
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).attempt.item, QStringLiteral("1"));
        QCOMPARE(all.at(1).attempt.item, QStringLiteral("2"));
        QCOMPARE(all.at(2).trainee, QStringLiteral("Omar"));
    }

    void namesAreKeptExactlyWhateverTheyHold_data()
    {
        // Names with quotes, SQL text, line breaks and direction marks must be kept and found
        // again character for character.
        QTest::addColumn<QString>("name");
        QTest::newRow("quotes") << QStringLiteral("O'Brien \"the quick\"");
        QTest::newRow("SQL") << QStringLiteral("x'); DROP TABLE attempt_history; --");
        QTest::newRow("line breaks") << QStringLiteral("سطر\r\nآخر");
        QTest::newRow("direction marks") << QStringLiteral("\u202Eعلي\u202C \u200Fxyz");
    }

    void namesAreKeptExactlyWhateverTheyHold()
    {
        QFETCH(QString, name);
        QVERIFY(keep(name, sample(Kind::Lesson, QStringLiteral("1"))));
        const QVector<AttemptHistory::Entry> entries = read(name);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).trainee, name);
    }

    // The attempt and its keys go in together or not at all.
    void anAttemptWhoseKeysCannotBeWrittenLeavesNoTrace()
    {
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        // Adds a trigger that aborts every insert into attempt_keys, in PL/pgSQL on a server and
        // with RAISE(ABORT) in a file. The attempt row written just before the keys must be undone
        // with them.
        if (TestDatabase::onServer()) {
            RawRecords raw = this->raw();
            QVERIFY(raw.exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger "
                                            "LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION "
                                            "'refused'; END$$")));
            QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempt_keys "
                                            "FOR EACH ROW EXECUTE FUNCTION refuse()")));
        } else {
            RawRecords raw = this->raw();
            QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempt_keys "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        auto database = opened();
        AttemptHistory history(*database);
        QVERIFY(!history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        // A server's refusal keeps the attempt aside on this PC.
        QCOMPARE(database->failure(),
            TestDatabase::onServer() ? TraineeDatabase::Failure::SetAside
                                     : TraineeDatabase::Failure::CannotSave);
        RawRecords raw = this->raw();
        // Only the first attempt remains: the second one's row went back out with its refused
        // keys.
        QCOMPARE(raw.rows(QStringLiteral("SELECT item FROM attempt_history")),
            QStringList { QStringLiteral("1") });
    }

    // A read-only file still opens cleanly. Writing then fails as CannotSave with a message, while
    // reading goes on as before.
    void aReadOnlyFileIsReadAndNotWritten()
    {
        FILE_ONLY();
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        QVERIFY(makeReadOnly(file()));
        auto database = opened();
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        AttemptHistory history(*database);
        QVERIFY(!history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
        QVERIFY(!database->failureMessage().isEmpty());
        QCOMPARE(read(QStringLiteral("Ali")).size(), 1);
    }

    // While another holder keeps the file, the write fails as Busy after the busy wait set in
    // opened(). Once the file is released, the same history object writes, so the failure does not
    // stick.
    void aFileHeldByAnotherProgramIsTheWriteBusyAndThenGoesThrough()
    {
        FILE_ONLY();
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        auto database = opened();
        AttemptHistory history(*database);
        TraineeFileHolder holder(file());
        QVERIFY(holder.held());
        QVERIFY(!history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::Busy);
        holder.release();
        QVERIFY(history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        QCOMPARE(read(QStringLiteral("Ali")).size(), 2);
    }

    // A kind kept by a later program is not shown as something it is not, nor are its keys
    // given to another attempt.
    void anAttemptOfAnUnknownKindIsLeftOut()
    {
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        {
            RawRecords raw = this->raw();
            // Inserts a row of a kind this program does not know, numbered 2 for the same trainee,
            // with one key row tied to its id. The thirteen values follow the table's column
            // order.
            QVERIFY(raw.exec(QStringLiteral(
                "INSERT INTO attempt_history VALUES ('zz', 'Ali', 'ali', 2, 'race', '', "
                "'2025-03-02T00:00:00Z', 1, 1, 0, 60, NULL, NULL)")));
            QVERIFY(
                raw.exec(QStringLiteral("INSERT INTO attempt_keys VALUES ('zz', 1575, 1575, 9)")));
        }
        // Only the known attempt comes back, and its keys do not take on the unknown row's count.
        const QVector<AttemptHistory::Entry> entries = read(QStringLiteral("Ali"));
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).attempt.keys.right(QChar(1575)), 0);
    }
    // What the progress screen reads: the count, the latest attempts and the keys of all of them
    // added up, kept so by the records as attempts come, or added up when records from before
    // the sums are opened.
    void theSummaryAddsUpTheKeysOfEveryAttempt_data()
    {
        QTest::addColumn<bool>("fromBeforeTheSums");
        QTest::newRow("kept as the attempts came") << false;
        QTest::newRow("records from before the sums") << true;
    }

    void theSummaryAddsUpTheKeysOfEveryAttempt()
    {
        // Three lessons, the middle one kept under the upper-case name, each with ب typed as ت as
        // many extra times as its item number. all adds up every lesson's keys; the other
        // trainee's game stays out of the sum.
        QFETCH(bool, fromBeforeTheSums);
        AttemptStatistics all;
        for (int item = 1; item <= 3; ++item) {
            Attempt attempt = sample(Kind::Lesson, QString::number(item));
            attempt.keys.countWrong(QChar(u'ب'), QChar(u'ت'), item);
            all.add(attempt.keys);
            QVERIFY(keep(item == 2 ? QStringLiteral("ALI") : QStringLiteral("Ali"), attempt));
        }
        QVERIFY(keep(QStringLiteral("Omar"), sample(Kind::Game, QStringLiteral("1"))));
        // Dropping the trigger and the totals table and setting the schema version back to 2 makes
        // the records look as if from before the sums. The next open must then add them up from
        // the kept attempts. PostgreSQL names the table in DROP TRIGGER; SQLite does not.
        if (fromBeforeTheSums) {
            RawRecords raw = this->raw();
            QVERIFY(raw.exec(TestDatabase::onServer()
                    ? QStringLiteral("DROP TRIGGER attempt_key_totals_add ON attempt_keys")
                    : QStringLiteral("DROP TRIGGER attempt_key_totals_add")));
            QVERIFY(raw.exec(QStringLiteral("DROP TABLE attempt_key_totals")));
            QVERIFY(raw.exec(QStringLiteral("UPDATE raqim_schema SET version = 2")));
        }

        auto database = opened();
        AttemptHistory history(*database);
        AttemptHistory::Summary summary;
        // A padded lower-case name asking for the last 2 must give a count of 3, latest numbers 2
        // and 3 in rising order, and keys equal to the sum of all three lessons.
        QVERIFY(history.summarize(QStringLiteral(" ali"), 2, &summary));
        QCOMPARE(summary.count, 3);
        QCOMPARE(summary.latest.size(), 2);
        QCOMPARE(summary.latest.at(0).number, 2);
        QCOMPARE(summary.latest.at(1).attempt.item, QStringLiteral("3"));
        QVERIFY(summary.keys == all);

        // An unknown trainee is not a failure. The summary comes back empty, with the earlier
        // call's values cleared.
        QVERIFY(history.summarize(QStringLiteral("nobody"), 30, &summary));
        QCOMPARE(summary.count, 0);
        QVERIFY(summary.latest.isEmpty());
        QVERIFY(summary.keys.isEmpty());
    }

    // The export's reading goes batch by batch: every attempt comes once, in order, with its
    // own keys, across the batches' seams; the filters take one trainee or the days from one on.
    void everyAttemptIsHandedOverOnceInOrderAcrossBatches()
    {
        // 520 attempts, recorded alternately for the two trainees so their rows interleave in the
        // tables.
        constexpr int PerTrainee = 260;
        {
            auto database = opened();
            AttemptHistory history(*database);
            for (int number = 1; number <= PerTrainee; ++number) {
                for (const QString &trainee : { QStringLiteral("Omar"), QStringLiteral("Ali") }) {
                    Attempt attempt = sample(Kind::Lesson, QString::number(number));
                    // Numbers up to 200 fall in the third month and the last 60 in the fourth.
                    // Each attempt starts in the last second of its day, right at a day's edge for
                    // the since filter.
                    attempt.startedAt = QDateTime(
                        QDate(2025, number <= 200 ? 3 : 4, 1), QTime(23, 59, 59), Qt::UTC);
                    // Each attempt gets a character chosen by its number mod 200, pressed right
                    // that many times. Numbers 5 and 205 share a character with counts 5 and 205,
                    // so keys handed over with the wrong attempt show up.
                    attempt.keys.countRight(QChar(0x0700 + number % 200), number);
                    QVERIFY(history.record(trainee, attempt));
                }
            }
        }
        auto database = opened();
        AttemptHistory history(*database);
        // For one filter, count() must give the expected number, and forEach must hand over as
        // many entries. Each entry's number must equal its item and carry its own key count. The
        // order is all of the first trainee's attempts, then the other's, each by number. A since
        // date makes the list start at 201.
        const auto check = [&](const AttemptHistory::Filter &filter, int expected) {
            int count = -1;
            CHECK_VERIFY(history.count(filter, &count));
            CHECK_COMPARE(count, expected);
            QStringList order;
            CHECK_VERIFY(history.forEach(filter, [&](const AttemptHistory::Entry &entry) {
                const int number = entry.attempt.item.toInt();
                if (entry.number != number
                    || entry.attempt.keys.right(QChar(0x0700 + number % 200)) != number)
                    order << QStringLiteral("wrong: ") + entry.attempt.item;
                else
                    order << entry.trainee.left(1) + entry.attempt.item;
                return true;
            }));
            CHECK_COMPARE(order.size(), expected);
            QStringList wanted;
            const int first = filter.since.isValid() ? 201 : 1;
            for (const QString &trainee : { QStringLiteral("A"), QStringLiteral("O") }) {
                // Omar alone is in the class.
                const bool inClass = filter.className.isNull()
                    || (trainee == QStringLiteral("O")
                        && filter.className == QStringLiteral("fifth"));
                // The expected list picks a trainee by first letter, which is enough for these two
                // names.
                if ((filter.trainee.isNull() || filter.trainee.startsWith(trainee)) && inClass)
                    for (int number = first; number <= PerTrainee; ++number)
                        wanted << trainee + QString::number(number);
            }
            CHECK_COMPARE(order, wanted);
            return true;
        };
        // With no filter, an upper-case trainee name, and the fourth month on, the counts are 520,
        // 260 and 2 × 60 = 120.
        QVERIFY(check({}, 2 * PerTrainee));
        QVERIFY(check({ QStringLiteral("OMAR"), {} }, PerTrainee));
        QVERIFY(check({ {}, QDate(2025, 4, 1) }, 2 * (PerTrainee - 200)));
        // Makes a class as Fifth and adds one trainee by a lower-case name. Filtering by fifth
        // gives that trainee's 260 and an unknown class gives none, so class names match whatever
        // their case.
        ClassRoster roster(*database);
        qint64 id = 0;
        QCOMPARE(roster.make(QStringLiteral("Fifth"), &id), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(id, QStringLiteral("omar")), ClassRoster::Outcome::Done);
        QVERIFY(check({ {}, {}, QStringLiteral("fifth") }, PerTrainee));
        QVERIFY(check({ {}, {}, QStringLiteral("Sixth") }, 0));

        int handed = 0;
        // The callback returns false on its third call, when ++handed < 3 is false. forEach stops
        // there and still reports success.
        QVERIFY(history.forEach({}, [&](const AttemptHistory::Entry &) { return ++handed < 3; }));
        QCOMPARE(handed, 3);
    }

    // A cancelled export leaves the file that was there as it was.
    void aCancelledExportLeavesTheFileThatWasThere()
    {
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        const QString path = m_database->folder() + QStringLiteral("attempts.csv");
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            // 17 is the length of "an earlier export".
            QCOMPARE(earlier.write("an earlier export"), qint64(17));
        }
        QList<int> told;
        const AttemptExport::Result result
            = AttemptExport::toFile(m_database->location(), path, {}, [&](int written, int total) {
                  told << written << total;
                  return written < 1;
              });
        QVERIFY(!result.done);
        QVERIFY(result.cancelled);
        // A cancel carries no message, unlike a failure.
        QVERIFY(result.message.isEmpty());
        QCOMPARE(told, (QList<int> { 0, 2, 1, 2 }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("an earlier export"));
        // Only one name starting with attempts.csv remains: the earlier file, with no unfinished
        // copy beside it.
        QCOMPARE(
            QDir(m_database->folder()).entryList({ QStringLiteral("attempts.csv*") }).size(), 1);
    }

    // Kept on the PC while the server is away, the attempts and the score reach it in the order
    // they were made, each once, numbered in that order.
    void attemptsMadeWhileTheServerIsAwayArriveInOrderOnce()
    {
        SERVER_ONLY();
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        auto database = opened(location);
        AttemptHistory history(*database);
        QVERIFY(history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        // With the link up, the write goes straight to the server and is not queued.
        QVERIFY(!database->lastWriteQueued());

        proxy.setDown(true);
        // With the link cut, the lesson, the score and the pass test are each queued on this PC,
        // and each call still reports success.
        QVERIFY(history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        QVERIFY(database->lastWriteQueued());
        QVERIFY(
            database->recordTestScore(QStringLiteral("Ali"), 2, 90, LessonCatalogue::progress()));
        QVERIFY(history.record(QStringLiteral("Ali"), sample(Kind::PassTest, QStringLiteral("2"))));
        QVERIFY(database->lastWriteQueued());
        // Three writes wait: two attempts and one score.
        QCOMPARE(database->pendingWriteCount(), 3);

        proxy.setDown(false);
        // A new open on the same location sends the waiting writes, and none are left.
        auto back = opened(location);
        QCOMPARE(back->pendingWriteCount(), 0);
        const QVector<AttemptHistory::Entry> entries = read(QStringLiteral("ali"));
        QCOMPARE(entries.size(), 3);
        // Numbers 1 to 3 follow the order the attempts were made, the queued ones after the one
        // sent directly.
        for (int index = 0; index < entries.size(); ++index)
            QCOMPARE(entries.at(index).number, index + 1);
        QCOMPARE(entries.at(1).attempt.item, QStringLiteral("2"));
        QCOMPARE(entries.at(2).attempt.kind, Kind::PassTest);
        QVERIFY(sameAttempt(entries.at(2).attempt, sample(Kind::PassTest, QStringLiteral("2"))));
        QCOMPARE(back->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        // Test scores are read by position, with test n at index n − 1: here test 2's 90 sits at
        // index 1.
        QCOMPARE(back->readTestScores().at(1), QStringLiteral("90"));
    }

    // A pass test's score and its attempt are one write: on the file and on the server, kept
    // together or not at all, and on a server that is away, one write waiting on this PC.
    void aScoreAndItsAttemptAreOneWrite()
    {
        const Attempt test = sample(Kind::PassTest, QStringLiteral("3"));
        auto database = opened();
        // Passing the attempt makes the score and the attempt one write: a score of 80 and one
        // attempt are kept.
        QVERIFY(database->recordTestScore(
            QStringLiteral("Ali"), 3, 80, LessonCatalogue::progress(), &test));
        QCOMPARE(read(QStringLiteral("Ali")).size(), 1);

        // The history refuses the next attempt: the score that came with it is not kept either.
        const bool refused = TestDatabase::onServer()
            ? raw().exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql "
                                        "AS $$BEGIN RAISE EXCEPTION 'refused'; END$$"))
                && raw().exec(
                    QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON "
                                   "attempt_history FOR EACH ROW EXECUTE FUNCTION refuse()"))
            : raw().exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempt_history "
                                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        QVERIFY(refused);
        auto again = opened();
        // The refused history insert takes the score of 95 with it. Test 3 still reads 80 at index
        // 2, and there is still one attempt.
        QVERIFY(!again->recordTestScore(
            QStringLiteral("Ali"), 3, 95, LessonCatalogue::progress(), &test));
        QCOMPARE(again->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(again->readTestScores().at(2), QStringLiteral("80"));
        QCOMPARE(read(QStringLiteral("Ali")).size(), 1);
    }

    void aScoreAndItsAttemptWaitForTheServerAsOneWrite()
    {
        SERVER_ONLY();
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        auto database = opened(location);
        proxy.setDown(true);
        const Attempt test = sample(Kind::PassTest, QStringLiteral("2"));
        // With the link cut, a score and its attempt count as a single waiting write; after the
        // reconnect, both arrive.
        QVERIFY(database->recordTestScore(
            QStringLiteral("Ali"), 2, 90, LessonCatalogue::progress(), &test));
        QVERIFY(database->lastWriteQueued());
        QCOMPARE(database->pendingWriteCount(), 1);

        proxy.setDown(false);
        auto back = opened(location);
        QCOMPARE(back->pendingWriteCount(), 0);
        QCOMPARE(back->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(back->readTestScores().at(1), QStringLiteral("90"));
        const QVector<AttemptHistory::Entry> entries = read(QStringLiteral("Ali"));
        QCOMPARE(entries.size(), 1);
        QVERIFY(sameAttempt(entries.at(0).attempt, test));
    }

    // A write kept on this PC that the server refuses for good (here: the history's tables are
    // gone, as on a server still at the earlier schema) is set aside, kept, and the writes
    // behind it go on; the trainee is told what to ask for.
    void aWriteTheServerRefusesForGoodIsSetAsideAndTheQueueGoesOn()
    {
        SERVER_ONLY();
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        auto database = opened(location);
        AttemptHistory history(*database);
        proxy.setDown(true);
        // Three writes queue while the link is cut: a score, an attempt and another score.
        QVERIFY(
            database->recordTestScore(QStringLiteral("Ali"), 1, 80, LessonCatalogue::progress()));
        QVERIFY(history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        QVERIFY(
            database->recordTestScore(QStringLiteral("Ali"), 2, 70, LessonCatalogue::progress()));
        QCOMPARE(database->pendingWriteCount(), 3);
        // The tables are dropped on the server while those writes wait, so the queued attempt can
        // never go in.
        QVERIFY(raw().exec(QStringLiteral("DROP TABLE attempt_keys, attempt_history")));

        proxy.setDown(false);
        // Reopening sends the queue. The refused attempt is set aside and counted, and both scores
        // behind it still arrive, 80 and 70 at indexes 0 and 1. The message names the command to
        // ask for.
        auto back = opened(location);
        QCOMPARE(back->failure(), TraineeDatabase::Failure::None);
        QCOMPARE(back->pendingWriteCount(), 0);
        QCOMPARE(back->keptAsideCount(), 1);
        QCOMPARE(back->setAsideCount(), 1);
        QVERIFY2(back->setAsideMessage().contains(QStringLiteral("raqim --init-database")),
            qPrintable(back->setAsideMessage()));
        QCOMPARE(back->findTrainee(QStringLiteral("Ali")), TraineeDatabase::Lookup::Found);
        QCOMPARE(back->readTestScores().at(0), QStringLiteral("80"));
        QCOMPARE(back->readTestScores().at(1), QStringLiteral("70"));

        // The next score goes straight to the server; a new attempt it refuses is set aside too.
        QVERIFY(back->recordTestScore(QStringLiteral("Ali"), 3, 60, LessonCatalogue::progress()));
        QVERIFY(!back->lastWriteQueued());
        AttemptHistory later(*back);
        // With the link up and the tables still gone, a new attempt is refused at once and set
        // aside, not queued. That makes two kept aside and none waiting.
        QVERIFY(!later.record(QStringLiteral("Ali"), sample(Kind::Game, QStringLiteral("1"))));
        QCOMPARE(back->failure(), TraineeDatabase::Failure::SetAside);
        QCOMPARE(back->keptAsideCount(), 2);
        QCOMPARE(back->pendingWriteCount(), 0);
    }

    void anAttemptWhoseAnswerWasLostIsKeptOnce()
    {
        SERVER_ONLY();
        ServerProxy proxy(serverPort());
        const RecordsLocation location = throughProxy(proxy);
        auto database = opened(location);
        AttemptHistory history(*database);
        // The server keeps the attempt; the answer is lost with the network.
        proxy.loseNextCommitAnswer(true);
        // The record still reports success but marks itself queued, since no answer came back,
        // while the server already holds the attempt.
        QVERIFY(history.record(QStringLiteral("Ali"), sample(Kind::Game, QStringLiteral("3"))));
        QCOMPARE(proxy.answersLost(), 1);
        QVERIFY(database->lastWriteQueued());
        QCOMPARE(read(QStringLiteral("Ali")).size(), 1);

        // Reopening replays the queued write. The attempt count stays at one and the key rows at
        // five, the pairs from sample, so the replay does not keep the attempt twice.
        proxy.setDown(false);
        QCOMPARE(opened(location)->pendingWriteCount(), 0);
        QCOMPARE(read(QStringLiteral("Ali")).size(), 1);
        QCOMPARE(raw().rows(QStringLiteral("SELECT COUNT(*) FROM attempt_keys")),
            QStringList { QStringLiteral("5") });
    }

    // Two PCs keeping attempts of one trainee at the same moment number them one after the
    // other.
    void twoProgramsKeepingAttemptsOfOneTraineeNumberThemOnce()
    {
        const int each = 15;
        // Two threads each keep 15 attempts for one trainee. Each has its own TraineeDatabase on
        // the same records, with a long busy wait so it can outwait the other's writes.
        const auto keepMany = [this, each](int program) {
            TraineeDatabase database(m_database->location());
            database.setBusyWait(60000);
            if (!database.openTraineeTable())
                return false;
            AttemptHistory history(database);
            for (int index = 0; index < each; ++index) {
                if (!history.record(QStringLiteral("Ali"),
                        sample(Kind::Lesson, QStringLiteral("%1.%2").arg(program).arg(index))))
                    return false;
            }
            return true;
        };
        // One open first, its result dropped, so the records are set up before the two threads
        // open them at the same moment.
        opened();
        // std::launch::async runs both at once on threads of their own; get() waits for each and
        // gives back whether all its writes went through.
        std::future<bool> first = std::async(std::launch::async, keepMany, 1);
        std::future<bool> second = std::async(std::launch::async, keepMany, 2);
        QVERIFY(first.get());
        QVERIFY(second.get());
        const QVector<AttemptHistory::Entry> entries = read(QStringLiteral("Ali"));
        QCOMPARE(entries.size(), 2 * each);
        // All 30 must be numbered 1 to 30, with no gap or repeat, whichever thread kept each.
        for (int index = 0; index < entries.size(); ++index)
            QCOMPARE(entries.at(index).number, index + 1);
    }
};

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestAttemptHistory)
#include "tst_attempthistory.moc"
