/*
 * These tests check that AttemptHistory records an attempt with its per-key counts into tables
 * beside the trainee table of a TraineeDatabase file, and reads them back by trainee name. Each
 * test gets a fresh temporary folder. The helpers open a new TraineeDatabase and AttemptHistory on
 * every call, so each keep and read goes through the file rather than through state held between
 * calls. RawFile opens a separate SQLite connection, under its own name, to look at rows and
 * schema or to plant triggers and rows. The failure tests check the code the database reports:
 * CannotSave when a write is refused or the file is read-only, and Busy while another holder keeps
 * the file.
 */
#include "attempthistory.h"
#include "checks.h"
#include "keptattempts.h"
#include "lessoncatalogue.h"
#include "traineedatabase.h"
#include "traineefileholder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

using Kind = Attempt::Kind;

// A plain connection of the test's own, to look at the file as it is and to arrange what the
// program never writes.
class RawFile
{
public:
    // Every instance registers the same connection name, so the tests close each RawFile in its
    // own block before opening the next. The result of open is not checked; a file that cannot be
    // opened shows up later as failed statements.
    explicit RawFile(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        db.open();
    }
    // Closing first, with no QSqlDatabase copy left in scope, lets removeDatabase drop the
    // connection so the next RawFile can reuse the name.
    ~RawFile()
    {
        QSqlDatabase::database(Name).close();
        QSqlDatabase::removeDatabase(Name);
    }

    bool exec(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(Name));
        return query.exec(sql);
    }
    // Every row the statement gives, its columns joined by "|".
    QStringList rows(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(Name));
        QStringList rows;
        // A failed statement gives one row naming the query. A comparison then fails and shows the
        // statement, instead of matching an empty list the way a query with no rows would.
        if (!query.exec(sql))
            return { QStringLiteral("failed: ") + sql };
        while (query.next()) {
            QStringList columns;
            // Column values are taken in the statement's own order, so the expected strings must
            // list columns as the SELECT names them.
            for (int column = 0; column < query.record().count(); ++column)
                columns << query.value(column).toString();
            rows << columns.join(QLatin1Char('|'));
        }
        return rows;
    }
    QStringList tables() { return QSqlDatabase::database(Name).tables(); }

private:
    static inline const QString Name = QStringLiteral("raw");
};

// This builds an attempt with a fixed start time and fixed counts. Its net speed is derived from
// the same letters, errors and seconds, so the attempt stays consistent when seconds is changed.
// It records five distinct key pairings, two of them on control characters, which the key table
// count later expects as 5 rows. The score and target speed keep their defaults unless a caller
// sets them.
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

// This compares every kept field, keys included, and reaches true only when none of the checks
// stops it.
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

// Registering Attempt lets it be a QTest data column and be taken back with QFETCH.
Q_DECLARE_METATYPE(Attempt)

// The attempt history beside the trainee table: every kind of attempt with its keys, kept in
// one transaction and read back by the trainee's name; the trainee table left as it was.
class TestAttemptHistory : public QObject
{
    Q_OBJECT
private:
    // init() replaces this for every test. The QTemporaryDir it held is destroyed with its folder,
    // so no file carries over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_folder;

    QString folder() const { return m_folder->path() + QLatin1Char('/'); }
    QString file() const { return folder() + TraineeDatabase::FileName; }

    // The busy wait is set before the trainee table is opened. The held-file test relies on a
    // write failing as Busy under this setting.
    std::unique_ptr<TraineeDatabase> opened()
    {
        auto database = std::make_unique<TraineeDatabase>(folder());
        database->setBusyWait(300);
        database->OpenTraineeTable();
        return database;
    }

    // The database and history are dropped when this returns, so the attempt must already be in
    // the file for a later read to see it.
    bool keep(const QString &trainee, const Attempt &attempt)
    {
        auto database = opened();
        AttemptHistory history(*database);
        return history.record(trainee, attempt);
    }

    // On failure this logs the database's message and returns whatever entries were gathered, so
    // the size checks in the tests fail visibly.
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
    void init() { m_folder = std::make_unique<QTemporaryDir>(); }

    // The rows cover every kind. The dictation has a target speed but no score, and the exercise
    // has a score of 0, which is distinct from none. The pass test has fractional values, the game
    // a short 30 seconds, and the practice an empty item with 3600 seconds.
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
        // Numbers count each trainee's attempts from 1.
        QCOMPARE(entries.at(0).number, 1);
        QVERIFY(sameAttempt(entries.at(0).attempt, attempt));

        // The kind is stored under its kindName, and the start time as UTC text ending in Z.
        RawFile raw(file());
        QCOMPARE(raw.rows(QStringLiteral("SELECT kind, started_at FROM attempt_history")),
            QStringList {
                Attempt::kindName(attempt.kind) + QStringLiteral("|2025-03-01T09:30:05Z") });
        // A row per expected character and what was typed for it, right or wrong.
        QCOMPARE(raw.rows(QStringLiteral("SELECT COUNT(*) FROM attempt_keys")),
            QStringList { QStringLiteral("5") });
    }

    // A trainee and a test score are recorded first, so the trainee table has rows and a schema to
    // compare against later.
    void theTablesComeWithTheFirstAttemptAndLeaveTheTraineeTableAlone()
    {
        {
            auto database = opened();
            QVERIFY(database->AddTrainee(QStringLiteral("Ali")));
            QVERIFY(database->RecordTestScore(
                QStringLiteral("Ali"), 1, 80, LessonCatalogue::progress()));
        }
        const QString table = QStringLiteral("SELECT * FROM \"جدول1\"");
        const QString schema
            = QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = 'جدول1'");
        QStringList rowsBefore;
        QStringList schemaBefore;
        {
            RawFile raw(file());
            rowsBefore = raw.rows(table);
            schemaBefore = raw.rows(schema);
        }

        // Reading a history that was never written makes nothing.
        QVERIFY(read(QStringLiteral("Ali")).isEmpty());
        {
            RawFile raw(file());
            // A read of a history that was never written leaves the file without the attempt
            // table.
            QVERIFY(!raw.tables().contains(AttemptHistory::AttemptTable));
        }

        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::PassTest, QStringLiteral("1"))));
        RawFile raw(file());
        QVERIFY(raw.tables().contains(AttemptHistory::AttemptTable));
        QVERIFY(raw.tables().contains(AttemptHistory::KeyTable));
        // The trainee rows and the table's stored SQL must match the snapshots taken before any
        // attempt was kept.
        QCOMPARE(raw.rows(table), rowsBefore);
        QCOMPARE(raw.rows(schema), schemaBefore);
    }

    // "  ALI " is trimmed and case-folded to match "ali". The trainee comes back as "ALI", trimmed
    // but with its case kept, and numbering continues at 2.
    void namesDifferingInLetterCaseShareOneHistory()
    {
        QVERIFY(keep(QStringLiteral("Omar"), sample(Kind::Game, QStringLiteral("1"))));
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        QVERIFY(keep(QStringLiteral("  ALI "), sample(Kind::Lesson, QStringLiteral("2"))));
        const QVector<AttemptHistory::Entry> ali = read(QStringLiteral("ali"));
        QCOMPARE(ali.size(), 2);
        QCOMPARE(ali.at(0).number, 1);
        QCOMPARE(ali.at(0).attempt.item, QStringLiteral("1"));
        QCOMPARE(ali.at(1).number, 2);
        QCOMPARE(ali.at(1).trainee, QStringLiteral("ALI"));
        // A longer name that only starts with the same letters shares nothing.
        QVERIFY(read(QStringLiteral("Alia")).isEmpty());

        auto database = opened();
        AttemptHistory history(*database);
        QVector<AttemptHistory::Entry> all;
        QVERIFY(history.readAll(&all));
        QCOMPARE(all.size(), 3);
        QCOMPARE(all.at(0).attempt.item, QStringLiteral("1"));
        QCOMPARE(all.at(1).attempt.item, QStringLiteral("2"));
        // Omar was kept first but comes last, so readAll does not return attempts in the order
        // they were kept.
        QCOMPARE(all.at(2).trainee, QStringLiteral("Omar"));
    }

    // The names hold quotes, SQL text, CRLF and bidirectional marks, and each must come back
    // exactly as given.
    void namesAreKeptExactlyWhateverTheyHold_data()
    {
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
        // The first attempt creates the tables, so the trigger below has an attempt_keys table to
        // attach to.
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        {
            RawFile raw(file());
            // The trigger aborts every insert into attempt_keys, so any record that writes keys
            // fails partway.
            QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON attempt_keys "
                                            "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        auto database = opened();
        AttemptHistory history(*database);
        QVERIFY(!history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
        RawFile raw(file());
        // Only the first attempt's row remains, which shows the attempt row of the refused record
        // was rolled back too.
        QCOMPARE(raw.rows(QStringLiteral("SELECT item FROM attempt_history")),
            QStringList { QStringLiteral("1") });
    }

    void aReadOnlyFileIsReadAndNotWritten()
    {
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        QVERIFY(makeReadOnly(file()));
        auto database = opened();
        // Opening a read-only file reports no failure; only the write does.
        QCOMPARE(database->failure(), TraineeDatabase::Failure::None);
        AttemptHistory history(*database);
        QVERIFY(!history.record(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("2"))));
        QCOMPARE(database->failure(), TraineeDatabase::Failure::CannotSave);
        QVERIFY(!database->failureMessage().isEmpty());
        // The file stays readable through a new connection after the refused write.
        QCOMPARE(read(QStringLiteral("Ali")).size(), 1);
    }

    void aFileHeldByAnotherProgramIsTheWriteBusyAndThenGoesThrough()
    {
        QVERIFY(keep(QStringLiteral("Ali"), sample(Kind::Lesson, QStringLiteral("1"))));
        auto database = opened();
        AttemptHistory history(*database);
        // While the holder keeps the file, a record fails as Busy. After release, the same history
        // object succeeds without being reopened.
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
            RawFile raw(file());
            // The planted row has a kind name no Kind uses. The key row shares its first value,
            // 'zz', with it.
            QVERIFY(raw.exec(QStringLiteral(
                "INSERT INTO attempt_history VALUES ('zz', 'Ali', 'ali', 2, 'race', '', "
                "'2025-03-02T00:00:00Z', 1, 1, 0, 60, NULL, NULL)")));
            QVERIFY(
                raw.exec(QStringLiteral("INSERT INTO attempt_keys VALUES ('zz', 1575, 1575, 9)")));
        }
        const QVector<AttemptHistory::Entry> entries = read(QStringLiteral("Ali"));
        QCOMPARE(entries.size(), 1);
        // The remaining lesson's count for this character stays 0, so the key row of the row that
        // was left out was not merged into it.
        QCOMPARE(entries.at(0).attempt.keys.right(QChar(1575)), 0);
    }
};

QTEST_GUILESS_MAIN(TestAttemptHistory)
#include "tst_attempthistory.moc"
