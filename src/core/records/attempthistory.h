// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempt.h"

#include <QDate>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QSqlDatabase;
class QSqlQuery;
class TraineeDatabase;

// Every finished attempt of the registered trainees, in two tables of their own beside the
// trainee table of the same records (the file, or the lab's server): attempt_history, a row per
// attempt, and attempt_keys, a row per expected character and what was typed for it. The tables
// come with the records' schema (RecordsSchema, version 2); the trainee table is never touched.
// This class reads the history (AttemptTables writes it), in plain SQL both engines take, with
// bound parameters; the connection and the rules every write follows (one transaction that waits
// its turn, the check before the first write, a server that is away waited for on this PC) are the
// trainee database's, whose failure() and failureMessage() tell what went wrong.
//
// An attempt belongs to a trainee by the trainee's name key, as the trainee table finds names:
// Ali and ALI share one history. Characters are kept as their UTF-16 code units, so that any
// key (Backspace, half of a pair typed on another layout) is stored exactly.
class AttemptHistory
{
public:
    struct Entry
    {
        // The name as the trainee signed in with it, without its surrounding spaces.
        QString trainee;
        // 1 for the trainee's first attempt kept, and so on.
        int number = 0;
        Attempt attempt;
    };

    // trainees must have its table opened (openTraineeTable).
    explicit AttemptHistory(TraineeDatabase &trainees);

    // Keeps the attempt of the trainee named, with its counts per key, in one transaction; on a
    // server that cannot be reached, on this PC until it can (lastWriteQueued() of the trainee
    // database).
    bool record(const QString &trainee, const Attempt &attempt);

    // The attempts of the trainee named (letter case aside), oldest first; none when nothing
    // was ever kept.
    bool read(const QString &trainee, QVector<Entry> *entries);
    // The attempts of every trainee, trainee by trainee, each oldest first.
    bool readAll(QVector<Entry> *entries);

    // Which attempts to read: those of one trainee (letter case aside) when the name is not
    // null, those begun on or after a day (UTC) when it is valid.
    struct Filter
    {
        QString trainee;
        QDate since;
        // The trainees on the roster of the class of this name (ClassRoster), as the roster
        // compares names; a class not in the records takes no attempt.
        QString className;

        // The condition on the attempts' table, its columns named after alias ("h." or none),
        // and its bound values in the same order.
        QString condition(const QString &alias) const;
        void bind(QSqlQuery &query) const;
    };
    // How many attempts the filter takes.
    bool count(const Filter &filter, int *count);
    // Hands the attempts the filter takes to each, one at a time, with their keys, trainee by
    // trainee, each oldest first, without holding more than one attempt in memory; each
    // returns false to stop. False when the records could not be read.
    bool forEach(const Filter &filter, const std::function<bool(const Entry &)> &each);

    // What the progress screen shows of a trainee: how many attempts were kept, the latest of
    // them, and every attempt's keys added together, as the database added them up.
    struct Summary
    {
        int count = 0;
        // Oldest first, without their keys.
        QVector<Entry> latest;
        AttemptStatistics keys;
    };
    bool summarize(const QString &trainee, int latest, Summary *summary);

private:
    bool hasTables(bool *kept);
    // What the reads of filter take the attempts from, as "h" (with their keys' columns when
    // withKeys), and its bound values, bound before the filter's.
    QString attempts(const Filter &filter, bool withKeys);
    void bindSource(QSqlQuery &query, const Filter &filter);
    static Entry entryFrom(const QSqlQuery &query);

    TraineeDatabase &m_trainees;
};
