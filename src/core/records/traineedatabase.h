// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "knowntrainees.h"
#include "lessoncatalogue.h"
#include "lessonprogress.h"
#include "pendingwrites.h"
#include "recordsconnection.h"
#include "recordsfailure.h"
#include "recordslocation.h"
#include "traineerecord.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QSqlError;
struct Attempt;
struct ScoreWrite;

// The trainee records: the table "جدول1", kept either in the file Text.mdb of the program's
// records folder, an SQLite database, or in a PostgreSQL database that every PC of a school lab
// shares (RecordsLocation). Both engines are given the same operations in the same SQL; what
// differs between them is in SqlDialect. Each screen that needs the records opens its own
// connection for as long as it uses them, and re-opens it to see what others have written
// meanwhile.
//
// This class is the records as the screens use them; the work is done by RecordsConnection (the
// connection, its waits and transactions), RecordsSchemaSetup (the tables), TraineeTable (the
// trainees' statements and the level a score gives), AttemptTables (the history's writes),
// PendingWrites and AppliedWrites (a server's queue on this PC and the keys that make each
// write count once), and RecordsFailureText (what went wrong, in words).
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
    using Failure = RecordsFailure;

    static const QString &FileName;
    // Told after a score the server could not take was kept on this PC.
    static const QString KeptOnThisComputer;
    static constexpr int DefaultBusyWaitMs = RecordsConnection::DefaultBusyWaitMs;

    // appFolder is the program folder; the file's name is matched there without regard to case.
    explicit TraineeDatabase(const QString &appFolder);
    explicit TraineeDatabase(const RecordsLocation &location);
    ~TraineeDatabase();
    TraineeDatabase(const TraineeDatabase &) = delete;
    TraineeDatabase &operator=(const TraineeDatabase &) = delete;

    // How long an operation waits for records that another program holds.
    void setBusyWait(int milliseconds) { m_connection.setBusyWait(milliseconds); }
    int busyWait() const { return m_connection.busyWait(); }
    // Called, on this thread, each time an operation has found the records held and is about to
    // try again, and before each connection to a server: the screens show that the program
    // waits.
    void setWaiting(std::function<void()> waiting) { m_connection.setWaiting(std::move(waiting)); }
    // How long a server may take over one step before it counts as one that does not answer
    // (RecordsConnection::DefaultStatementLimitMs); longer for a read of the whole class. Set
    // before the table is opened.
    void setStatementLimit(int milliseconds) { m_connection.setStatementLimit(milliseconds); }

    // Lets the records go: the connection is closed. Called on the thread that used it, when
    // that is not the one that ends this object.
    void close() { m_connection.dropConnection(); }

    // For a use that only reads (the export): opening a file then starts no damage check, which
    // is there for the writes.
    void setReadOnlyUse() { m_connection.setWrites(false); }

    // Opens the file, creating it with its table when it does not exist or holds nothing at all
    // (as a creation that was cut short leaves it). A file that is not a trainee database of
    // ours is left untouched and the call fails. On a server: connects, makes the tables when
    // they are not there yet, and sends the writes this PC kept while the server was away.
    bool openTraineeTable();

    // Finds the record of the name (without its leading and trailing spaces, letter case aside)
    // and makes it the current record.
    Lookup findTrainee(const QString &name);

    // Adds a new trainee: the trimmed name, level 1, no scores, unless the name has been added
    // since it was looked for (by another copy of the program); either way the trainee's record
    // becomes the current record.
    bool addTrainee(const QString &name);

    // Whether the records can hold the name at all (a server's text holds no NUL character).
    bool nameFits(const QString &name);
    // In the caller's write transaction (write()): the trainee's record, found by the name as
    // findTrainee finds it, or made as addTrainee makes it when there is none. stored is the name
    // as the record keeps it; added tells whether it was made here.
    QSqlError ensureTrainee(QSqlDatabase &db, const QString &name, QString *stored, bool *added);

    // The stored level of the current record.
    int readTraineeLevel() const;

    // On a server: keeps on this PC the current record's level and scores, for a sign-in while
    // the server is full or away (lastKnown()).
    bool rememberSignIn();
    // What this PC last knew of the name on this server (its last sign-in here, and the results
    // queued since); none for a name it has never seen, and for the file.
    std::optional<KnownTrainees::Known> lastKnown(const QString &name) const;

    // Stores the score of pass test lesson (1 to TestCount), rounded to two decimals, in the
    // record of name, creating the record when there is none, and the level progress gives for
    // it from the stored one: a pass raises the stored level to lesson + 1 but never lowers a
    // higher one, so retaking an early test keeps the trainee's progress. On a server that
    // cannot be reached the score is kept on this PC instead (lastWriteQueued()), which counts as
    // done: call it even when opening failed as serverUnavailable().
    // With attempt, the test's attempt joins the trainee's history in the same transaction (on
    // a server that is away, in the same write on this PC): never one without the other.
    bool recordTestScore(const QString &name, int lesson, double score,
        const LessonProgress &progress, const Attempt *attempt = nullptr);
    // Whether the last recordTestScore kept its score on this PC for the server.
    bool lastWriteQueued() const { return m_queued; }

    // Makes a write of the records kept beside the trainees' (an attempt, AttemptHistory) as
    // recordTestScore makes a score's: one transaction; on a server that cannot be reached, kept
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
    // A write the server refuses for a reason that will not pass by itself (a table it lacks, a
    // name it cannot hold) is set aside on this PC, kept but out of the way, and the writes
    // behind it go on; a new write refused so fails as Failure::SetAside. How many this object
    // set aside from the queue, and what to tell the trainee of them (empty when none).
    int setAsideCount() const { return m_setAside; }
    QString setAsideMessage() const;
    // How many writes were ever set aside on this PC for the server.
    int keptAsideCount() const;
    // Whether the server's tables are of an earlier version that this account may not upgrade:
    // the scores are kept, the history is not. What to tell the trainee of it.
    bool schemaBehind() const { return m_connection.schemaBehind(); }
    QString schemaBehindMessage() const;

    // The fourteen scores of the current record as text, empty where a test was never taken.
    QStringList readTestScores() const;

    // A pupil's PIN: exactly four ASCII digits, kept as a salted hash in a table of its own
    // (raqim_pins), by the name's match key; the trainees' table is never touched. PinTries wrong
    // PINs in a row lock the name for PinLockSeconds, even against the right PIN; a right one
    // starts the count again. On a server the check is the server's own (RecordsSchema's pupil
    // functions): the PC never reads a hash, and a PIN accepted opens a session of the run, by
    // which this program (any TraineeDatabase of it) then reads and writes that trainee's
    // records; a trainee with a PIN is found by name alone, but without the session no level or
    // score is read, and nothing is written.
    enum class PinCheck { Accepted, NotSet, Wrong, Locked, Failed };
    static constexpr int PinTries = 5;
    static constexpr int PinLockSeconds = 60;
    // Whether pin has a PIN's form.
    static bool isPinForm(const QString &pin);
    // NotSet when the trainee has no PIN (or no record); Locked while the name is locked; Wrong,
    // counted, for a PIN of the right form that is not the trainee's, and uncounted for one not
    // of that form (so an empty pin tells NotSet from a PIN set without a try); Failed, with
    // failure() set, when the records could not be read or written.
    PinCheck checkPin(const QString &name, const QString &pin);
    // Sets the trainee's PIN, only when none is set (the first sign-in, after a reset, a record
    // from before PINs); fails for a pin not of the form, a trainee without a record, or one
    // whose PIN is set. The trainee counts as signed in with it.
    bool setPin(const QString &name, const QString &pin);
    // The teacher's: removes the trainee's PIN (and, on a server, the sessions it opened); the
    // pupil sets a new one at the next sign-in. True also when none was set.
    bool resetPin(const QString &name);
    // The clock the file's lock is read by (the server keeps its own): for the tests, which
    // cannot wait a minute.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // Whether this connection may read the whole class (every trainee, every attempt): always
    // for a file; on a server, when its role may read the trainees' table (a teacher's or the
    // owner's, not a lab PC's). False with failure() set when that could not be asked.
    bool mayReadWholeClass();

    // For the administrator (raqim --init-database), after openTraineeTable: the pupils'
    // functions, the roles raqim_lab and raqim_teacher where they are missing, and their rights
    // given anew (ServerRoles).
    bool prepareServer();
    // Whether one trainee's records are read through the server's pupils' functions (a role
    // that may not read the whole class, on a server that has them), and the session the
    // trainee's PIN opened in this run (AttemptHistory's reads).
    bool readsThroughPupilFunctions();
    QString pinSession(const QString &name) const;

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
    const RecordsLocation &location() const { return m_connection.location(); }
    // The file's path; empty for a server.
    QString filePath() const { return m_connection.path(); }
    Failure failure() const { return m_connection.failure(); }
    // Whether the last failure was that of a server that did not answer or would not let the
    // program in: what a PC keeps for the server can wait for it.
    bool serverUnavailable() const { return m_connection.serverUnavailable(); }
    // Whether the server did not answer, or cannot take the work for now (full, read-only,
    // starting or stopping), rather than refusing this PC.
    bool serverAwayForNow() const
    {
        return failure() == Failure::Unreachable || failure() == Failure::Unavailable;
    }
    // What went wrong, in Arabic, naming the file or the server.
    QString failureMessage() const;
    // The same for the teacher's screens, with the server's own words about it, if any.
    QString teacherFailureMessage() const;
    // The server's own words about the last failure, in its language, for an administrator.
    QString serverError() const { return m_connection.serverError(); }
    // What went wrong, in English, naming the file or the server, for the command line.
    QString englishFailure() const;
    // Whether there are records to read without making any: on a server always, in a folder
    // when Text.mdb is there.
    bool exists() const;

private:
    using Step = RecordsConnection::Step;

    bool fail(Failure failure) { return m_connection.fail(failure); }
    std::optional<bool> classReadable();
    // None when that could not be asked, with failure() set.
    std::optional<bool> readsThroughFunctions();
    Step openOnce();
    Step openServer();
    Step writeScore(const ScoreWrite &score, const LessonProgress &progress,
        const QString &writeKey, const QString &session);
    bool setAside(const PendingWrites::Write &write, bool queued);
    bool keep(const PendingWrites::Write &write, const LessonProgress &progress);
    Step applyWrite(const PendingWrites::Write &write, const LessonProgress &progress);
    bool sendToServer(const PendingWrites::Write &write, const LessonProgress &progress);
    bool queue(const PendingWrites::Write &write);

    RecordsConnection m_connection;
    TraineeRecord m_current;
    bool m_queued = false;
    int m_setAside = 0;
    // The server's words about the last write it refused for good.
    QString m_refusal;
    // False for a file from before the key column that could not be given one: names are then
    // compared row by row.
    bool m_hasMatchKey = true;
    // Whether the role may read the whole class, asked once a connection.
    std::optional<bool> m_classReadable;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
};
