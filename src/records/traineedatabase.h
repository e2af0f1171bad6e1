#pragma once

#include "lessonprogress.h"
#include "traineerecord.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlQuery;

// The trainee records: the table "جدول1" in the file Text.mdb of the program folder, an SQLite
// database. Each screen that needs the records opens its own connection for as long as it uses
// them, and re-opens it to see what other screens have written meanwhile.
//
// Names are passed to the engine as bound parameters only, so any name (O'Brien, one that looks
// like SQL, one with control characters) is stored and found exactly. Names are found through the
// extra column NameKey, the case-folded name, which carries an index; the first record in table
// order wins when a name occurs twice. Every write is one transaction.
class TraineeDatabase
{
public:
    enum class Lookup { Found, NotFound, Failed };
    enum class Failure { None, NotOurs, CannotCreate, CannotRead, CannotSave };

    static const QString FileName;
    static const QString TableName;

    // appFolder is the program folder; the file's name is matched there without regard to case.
    explicit TraineeDatabase(const QString &appFolder);
    ~TraineeDatabase();
    TraineeDatabase(const TraineeDatabase &) = delete;
    TraineeDatabase &operator=(const TraineeDatabase &) = delete;

    // Opens the file, creating it with its table when it does not exist. A file that is not a
    // trainee database of ours is left untouched and the call fails.
    bool OpenTraineeTable();

    // Finds the record of the name (without its leading and trailing spaces, letter case aside)
    // and makes it the current record.
    Lookup FindTrainee(const QString &name);

    // Adds a new trainee: the trimmed name, level 1, no scores. It becomes the current record.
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

    const TraineeRecord &currentRecord() const { return m_current; }
    QString filePath() const { return m_path; }
    Failure failure() const { return m_failure; }
    // What went wrong, in Arabic, naming the file.
    QString failureMessage() const;

private:
    bool fail(Failure failure);
    bool openFile();
    bool createTable();
    bool checkTable();
    bool addMatchKeys();
    bool ensureMatchKeyIndex();
    QStringList tableColumns(bool *ok);
    Lookup findLevel(const QString &name, qint64 *rowId, int *level);
    bool commitOrRollBack(bool succeeded);

    QString m_appFolder;
    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    TraineeRecord m_current;
    Failure m_failure = Failure::None;
};
