#pragma once

#include "attempt.h"

#include <QString>
#include <QVector>

class TraineeDatabase;

// Every finished attempt of the registered trainees, in two tables of their own beside the
// trainee table of the same file: attempt_history, a row per attempt, and attempt_keys, a row
// per expected character and what was typed for it. The tables are made by the first attempt
// kept; the trainee table is never touched. This class holds all the SQL of the history, in
// plain SQL with bound parameters; the file, its connection and the rules every write follows
// (one transaction that waits its turn, the check before the first write) are the trainee
// database's, whose failure() and failureMessage() tell what went wrong.
//
// An attempt belongs to a trainee by the trainee's name key, as the trainee table finds names:
// Ali and ALI share one history. Characters are kept as their UTF-16 code units, so that any
// key (Backspace, half of a pair typed on another layout) is stored exactly.
class AttemptHistory
{
public:
    static const QString AttemptTable;
    static const QString KeyTable;

    struct Entry
    {
        // The name as the trainee signed in with it, without its surrounding spaces.
        QString trainee;
        // 1 for the trainee's first attempt kept, and so on.
        int number = 0;
        Attempt attempt;
    };

    // trainees must have its table opened (OpenTraineeTable).
    explicit AttemptHistory(TraineeDatabase &trainees);

    // Keeps the attempt of the trainee named, with its counts per key, in one transaction.
    bool record(const QString &trainee, const Attempt &attempt);

    // The attempts of the trainee named (letter case aside), oldest first; none when nothing
    // was ever kept.
    bool read(const QString &trainee, QVector<Entry> *entries);
    // The attempts of every trainee, trainee by trainee, each oldest first.
    bool readAll(QVector<Entry> *entries);

private:
    bool readWhere(const QString *traineeKey, QVector<Entry> *entries);

    TraineeDatabase &m_trainees;
};
