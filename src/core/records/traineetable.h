// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsconnection.h"
#include "traineerecord.h"

#include <QSqlError>
#include <QString>
#include <QVariant>

class LessonProgress;
struct ScoreWrite;

// The statements on the trainees' table "جدول1", run on the records' connection inside the
// operation's step (in the caller's transaction for a change).
//
// Names are found through the column NameKey, the case-folded name, which carries an index; the
// first record in table order wins when a name occurs twice. A file from before that column is
// searched row by row.
class TraineeTable
{
public:
    struct Match
    {
        qint64 rowId = 0;
        TraineeRecord record;
    };

    TraineeTable(RecordsConnection &connection, bool hasMatchKey);

    // Whether the engine can hold the name at all.
    bool nameFits(const QString &name) const;
    // The first record of the name; forUpdate keeps it as read until the transaction ends.
    QSqlError findFirst(const QString &name, Match *match, bool *found, bool forUpdate = false);
    // A new record of the trimmed name, with level and, when lesson is not 0, that test's score.
    QSqlError insertRecord(const QString &name, int level, int lesson, const QVariant &score);
    // Makes other writers for the same trainee wait until this transaction ends (a server's
    // lock; a file's write lock covers it already).
    QSqlError lockTrainee(const QString &name);
    // Stores the score and the level progress gives for it from the stored one, in the record
    // of the name, made when there is none. A write known by writeKey that the records hold
    // already is not made again.
    QSqlError storeScore(
        const ScoreWrite &score, const LessonProgress &progress, const QString &writeKey);

private:
    RecordsConnection &m_connection;
    bool m_hasMatchKey;
};
