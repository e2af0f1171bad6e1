#pragma once

#include "lessonprogress.h"
#include "traineerecord.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

class QSqlError;

// The trainee records: the table "جدول1" in the file Text.mdb of the program folder, an SQLite
// database. Each screen that needs the records opens its own connection for as long as it uses
// them, and re-opens it to see what other screens have written meanwhile.
//
// Names are passed to the engine as bound parameters only, so any name (O'Brien, one that looks
// like SQL, one with control characters) is stored and found exactly. Names are found through the
// extra column NameKey, the case-folded name, which carries an index; the first record in table
// order wins when a name occurs twice. A file from before that column is given it, or, when the
// file cannot be written, searched row by row.
//
// The file may be shared: a second copy of the program or a backup tool may hold it for a
// moment. Every operation then waits for it, up to busyWait(), and fails as Busy, never as
// damage, leaving the file as it was. Every write is one transaction that takes the
// write lock at its start, so that its look-up and its change see and leave one state. Before
// the first write of a run the engine's quick check looks over the file: nothing is written into
// a damaged one.
class TraineeDatabase
{
public:
    enum class Lookup { Found, NotFound, Failed };
    enum class Failure { None, NotOurs, Damaged, Busy, CannotCreate, CannotRead, CannotSave };

    static const QString FileName;
    static const QString TableName;
    // Long enough for another program's write or a backup's copy, short enough that nobody
    // takes the program for hung.
    static constexpr int DefaultBusyWaitMs = 3000;

    // appFolder is the program folder; the file's name is matched there without regard to case.
    explicit TraineeDatabase(const QString &appFolder);
    ~TraineeDatabase();
    TraineeDatabase(const TraineeDatabase &) = delete;
    TraineeDatabase &operator=(const TraineeDatabase &) = delete;

    // How long an operation waits for a file that another program holds.
    void setBusyWait(int milliseconds) { m_busyWaitMs = milliseconds; }
    int busyWait() const { return m_busyWaitMs; }
    // Called, on this thread, each time an operation has found the file held and is about to
    // try again: the screens show that the program waits.
    void setWaiting(std::function<void()> waiting) { m_waiting = std::move(waiting); }

    // Opens the file, creating it with its table when it does not exist or holds nothing at all
    // (as a creation that was cut short leaves it). A file that is not a trainee database of
    // ours is left untouched and the call fails.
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
    // higher one, so retaking an early test keeps the trainee's progress.
    bool RecordTestScore(
        const QString &name, int lesson, double score, const LessonProgress &progress);

    // The fourteen scores of the current record as text, empty where a test was never taken.
    QStringList ReadTestScores() const;

    // For the other records kept in the same file (the attempt history): change runs in one
    // write transaction under the rules of every write here (the write lock taken at its start,
    // the file held by another program waited for, the quick check before the run's first
    // write); a failure is reported as CannotSave, or as Busy, Damaged, NotOurs. query runs
    // with the same waiting, and fails as CannotRead. Both need the table opened.
    using Statements = std::function<QSqlError(QSqlDatabase &)>;
    bool write(const Statements &change);
    bool read(const Statements &query);

    const TraineeRecord &currentRecord() const { return m_current; }
    QString filePath() const { return m_path; }
    Failure failure() const { return m_failure; }
    // What went wrong, in Arabic, naming the file.
    QString failureMessage() const;

private:
    // One try at an operation: done, failed for good, or refused because the file is held.
    enum class Step { Done, Failed, Busy };
    struct Match
    {
        qint64 rowId = 0;
        TraineeRecord record;
    };

    bool fail(Failure failure);
    Step failed(Failure failure);
    Step failed(const QSqlError &error, Failure failure);
    bool retryWhileBusy(const std::function<Step()> &attempt);

    Step openOnce();
    Step connect();
    Step createTable();
    Step checkTable();
    Step addMatchKeys();
    Step ensureMatchKeyIndex();
    QStringList tableColumns(QSqlError *error);
    Step writeTransaction(const std::function<QSqlError()> &change, Failure failure);
    Step quickCheck();
    QSqlError findFirst(const QString &name, Match *match, bool *found);
    QSqlError insertRecord(const QString &name, int level, int lesson, const QVariant &score);

    QString m_appFolder;
    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    TraineeRecord m_current;
    Failure m_failure = Failure::None;
    int m_busyWaitMs = DefaultBusyWaitMs;
    std::function<void()> m_waiting;
    // False for a file from before the key column that could not be given one: names are then
    // compared row by row.
    bool m_hasMatchKey = true;
};
