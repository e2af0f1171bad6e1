#pragma once

#include "lessoncatalogue.h"
#include "lessonprogress.h"
#include "pendingwrites.h"
#include "recordslocation.h"
#include "sqldialect.h"
#include "traineerecord.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QSqlError;

// The trainee records: the table "جدول1", kept either in the file Text.mdb of the program's
// records folder, an SQLite database, or in a PostgreSQL database that every PC of a school lab
// shares (RecordsLocation). Both engines are given the same operations in the same SQL; what
// differs between them is in SqlDialect. Each screen that needs the records opens its own
// connection for as long as it uses them, and re-opens it to see what others have written
// meanwhile.
//
// Names are passed to the engine as bound parameters only, so any name (O'Brien, one that looks
// like SQL, one with control characters) is stored and found exactly. Names are found through the
// extra column NameKey, the case-folded name, which carries an index; the first record in table
// order wins when a name occurs twice. A file from before that column is given it, or, when the
// file cannot be written, searched row by row. On a server the index is unique: two PCs adding
// one new name at the same moment make one record.
//
// The records may be shared: a second copy of the program or a backup tool may hold the file for
// a moment, another PC the same trainee's record on the server. Every operation then waits for
// it, up to busyWait(), and fails as Busy, never as damage, leaving the records as they were.
// Every write is one transaction that locks what it changes at its start, so that its look-up and
// its change see and leave one state. Before the first write of a run the engine's quick check
// looks over a file: nothing is written into a damaged one.
//
// The tables are made on first use where the account may make them, and carry the schema
// version (RecordsSchema); on a server an administrator may make them beforehand
// (raqim --init-database).
//
// A server may go away. Unreachable when the records are opened, the operation fails as
// Unreachable (or Refused, when a server answered and turned the program down). Lost after that,
// a score is kept in a queue file on this PC (PendingWrites) and sent when the server answers
// again, before any later write, in the order the scores were made, exactly once: each write
// carries a key the server keeps with it, so that one whose answer was lost on the way back is
// recognised when it comes again.
class TraineeDatabase
{
public:
    enum class Lookup { Found, NotFound, Failed };
    enum class Failure {
        None,
        NotOurs,
        Damaged,
        Busy,
        CannotCreate,
        CannotRead,
        CannotSave,
        // The server's own failures.
        Unreachable, // no server answered
        Refused, // the server turned the connection down (the role, its password)
        NoSchema, // the tables are not there and this account may not make them
        NoDriver, // the program's PostgreSQL driver is not installed
        BadAddress, // the server's address is not one the program takes
        CannotQueue, // the server did not answer and the queue file of this PC took nothing
    };

    static const QString FileName;
    // Told after a score the server could not take was kept on this PC.
    static const QString KeptOnThisComputer;
    // Long enough for another program's write or a backup's copy, short enough that nobody
    // takes the program for hung.
    static constexpr int DefaultBusyWaitMs = 3000;

    // appFolder is the program folder; the file's name is matched there without regard to case.
    explicit TraineeDatabase(const QString &appFolder);
    explicit TraineeDatabase(const RecordsLocation &location);
    ~TraineeDatabase();
    TraineeDatabase(const TraineeDatabase &) = delete;
    TraineeDatabase &operator=(const TraineeDatabase &) = delete;

    // How long an operation waits for records that another program holds.
    void setBusyWait(int milliseconds) { m_busyWaitMs = milliseconds; }
    int busyWait() const { return m_busyWaitMs; }
    // Called, on this thread, each time an operation has found the records held and is about to
    // try again, and before each connection to a server: the screens show that the program
    // waits.
    void setWaiting(std::function<void()> waiting) { m_waiting = std::move(waiting); }

    // Opens the file, creating it with its table when it does not exist or holds nothing at all
    // (as a creation that was cut short leaves it). A file that is not a trainee database of
    // ours is left untouched and the call fails. On a server: connects, makes the tables when
    // they are not there yet, and sends the writes this PC kept while the server was away.
    bool OpenTraineeTable();

    // Finds the record of the name (without its leading and trailing spaces, letter case aside)
    // and makes it the current record.
    Lookup FindTrainee(const QString &name);

    // Adds a new trainee: the trimmed name, level 1, no scores, unless the name has been added
    // since it was looked for (by another copy of the program); either way the trainee's record
    // becomes the current record.
    bool AddTrainee(const QString &name);

    // The stored level of the current record.
    int ReadTraineeLevel() const;

    // Stores the score of pass test lesson (1 to TestCount), rounded to two decimals, in the
    // record of name, creating the record when there is none, and the level progress gives for
    // it from the stored one: a pass raises the stored level to lesson + 1 but never lowers a
    // higher one, so retaking an early test keeps the trainee's progress. On a server that
    // cannot be reached the score is kept on this PC instead (lastWriteQueued()), which counts as
    // done: call it even when opening failed as serverUnavailable().
    bool RecordTestScore(
        const QString &name, int lesson, double score, const LessonProgress &progress);
    // Whether the last RecordTestScore kept its score on this PC for the server.
    bool lastWriteQueued() const { return m_queued; }

    // Makes a write of the records kept beside the trainees' (an attempt, AttemptHistory) as
    // RecordTestScore makes a score's: one transaction; on a server that cannot be reached, kept
    // on this PC until it can (lastWriteQueued()). Needs the table opened, or a server that did
    // not answer when it was opened.
    bool keep(const PendingWrites::Write &write);
    // Whether the records hold the table (the history's, say); false, with failure() set, when
    // they cannot be read.
    bool tableExists(const QString &table, bool *exists);

    // Sends the writes this PC kept for the server, oldest first, and forgets each the server
    // has. True when none waits any more; false while the server cannot take the next (it stays
    // first). Needs the table opened; does nothing for a file.
    bool sendPendingWrites(const LessonProgress &progress = LessonCatalogue::progress());
    // How many writes wait on this PC for the server: 0 for a file, -1 when the queue file
    // cannot be read.
    int pendingWriteCount() const;

    // The fourteen scores of the current record as text, empty where a test was never taken.
    QStringList ReadTestScores() const;

    // For the other records kept beside the trainees' (the attempt history): change runs in one
    // write transaction under the rules of every write here (the write lock taken at its start,
    // the records held by another program waited for, the quick check before the run's first
    // write of a file, a lost connection made again); a failure is reported as CannotSave, or as
    // Busy, Damaged, NotOurs, Unreachable. query runs with the same waiting, and fails as
    // CannotRead. Both need the table opened. A write a server should have even when it is away
    // goes through keep().
    using Statements = std::function<QSqlError(QSqlDatabase &)>;
    bool write(const Statements &change);
    bool read(const Statements &query);

    const TraineeRecord &currentRecord() const { return m_current; }
    const RecordsLocation &location() const { return m_location; }
    // The file's path; empty for a server.
    QString filePath() const { return m_path; }
    Failure failure() const { return m_failure; }
    // Whether the last failure was that of a server that did not answer or would not let the
    // program in: what a PC keeps for the server can wait for it.
    bool serverUnavailable() const
    {
        return m_failure == Failure::Unreachable || m_failure == Failure::Refused;
    }
    // What went wrong, in Arabic, naming the file or the server.
    QString failureMessage() const;
    // The server's own words about the last failure, in its language, for an administrator.
    QString serverError() const { return m_serverError; }
    // What went wrong, in English, naming the file or the server, for the command line.
    QString englishFailure() const;
    // Whether there are records to read without making any: on a server always, in a folder
    // when Text.mdb is there.
    bool exists() const;

private:
    // One try at an operation: done, failed for good, refused because the records are held, or
    // cut off with the connection to the server.
    enum class Step { Done, Failed, Busy, Lost };
    struct Match
    {
        qint64 rowId = 0;
        TraineeRecord record;
    };

    // A prepared statement on the connection, kept until the operation's step has ended
    // (retryWhileBusy): a server cannot free a statement inside a transaction that one of its
    // statements broke off, so the statements of a write go after its COMMIT or ROLLBACK.
    QSqlQuery &statement();
    bool fail(Failure failure);
    Step failed(Failure failure);
    Step failed(const QSqlError &error, Failure failure);
    bool retryWhileBusy(const std::function<Step()> &attempt);
    void dropConnection();
    bool reconnect();
    bool ready(Failure otherwise);

    Step openOnce();
    Step openFile();
    Step openServer();
    Step connectServer();
    Step ensureServerSchema();
    Step ensureFileSchema();
    Step readSchemaVersion(int *version);
    Step createTable();
    Step checkTable();
    Step addMatchKeys();
    Step ensureMatchKeyIndex();
    QStringList tableColumns(const QString &table, QSqlError *error);
    Step writeTransaction(const std::function<QSqlError()> &change, Failure failure);
    Step quickCheck();
    QSqlError findFirst(const QString &name, Match *match, bool *found, bool forUpdate = false);
    QSqlError insertRecord(const QString &name, int level, int lesson, const QVariant &score);
    bool nameFits(const QString &name) const;
    QSqlError lockTrainee(const QString &name);
    Step writeScore(const QString &name, int lesson, double stored, const LessonProgress &progress,
        const QString &writeKey);
    bool keep(const PendingWrites::Write &write, const LessonProgress &progress);
    Step applyWrite(const PendingWrites::Write &write, const LessonProgress &progress);
    bool sendToServer(const PendingWrites::Write &write, const LessonProgress &progress);
    bool queue(const PendingWrites::Write &write);
    QString placeName() const;

    RecordsLocation m_location;
    SqlDialect m_dialect;
    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    TraineeRecord m_current;
    Failure m_failure = Failure::None;
    int m_busyWaitMs = DefaultBusyWaitMs;
    std::function<void()> m_waiting;
    // The last failed statement's kind, and the server's words about it.
    SqlDialect::Fault m_lastFault = SqlDialect::Fault::Other;
    QString m_serverError;
    // Whether the table was opened once: a server's connection lost since is made again.
    bool m_opened = false;
    bool m_queued = false;
    std::deque<QSqlQuery> m_statements;
    // False for a file from before the key column that could not be given one: names are then
    // compared row by row.
    bool m_hasMatchKey = true;
};
