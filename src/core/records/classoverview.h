// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classoverviewrow.h"

#include <QDateTime>
#include <QVariant>
#include <QVector>
#include <optional>

class TraineeDatabase;

// The whole class at a glance, for the teacher: a row per registered trainee, read from the
// records in a handful of statements whatever the size of the class, each of which the engine
// answers from its indexes or in one pass (the trainees, the best pass-test scores, the latest
// attempts, the week's attempts, the keys added up), instead of a statement per trainee.
//
// The best score of a pass test is the higher of two: the best of the test's attempts in the
// history, which keeps every score ever made, and the score in the trainee's record. The record
// alone would not do, as it keeps the latest score, which a failed retake lowers; the history
// alone would not either, as it starts with the version of the program that began keeping it
// and holds nothing a copy of the program without it wrote.
class ClassOverview
{
public:
    // How many of the latest attempts make a trainee's trend.
    static constexpr int TrendLength = 10;
    static constexpr int WeakestKeyCount = 3;
    static constexpr int WeekDays = 7;
    // How long a server may take over one of the statements: each goes over the whole class.
    static constexpr int StatementLimitMs = 60000;

    // trainees must have its table opened (openTraineeTable); this only reads.
    explicit ClassOverview(TraineeDatabase &trainees);

    // Every trainee in the records but the visitor, in the order of the records; a name kept
    // twice (letter case aside) once, as the sign-in finds it. now is the end of the week the
    // attempts are counted in. False, with the trainee database's failure, when the records
    // could not be read.
    bool read(const QDateTime &now, QVector<ClassOverviewRow> *rows);

    enum class Outcome {
        Done,
        NoSuchClass,
        Failed, // with the trainee database's failure
    };
    // As read, for the trainees on one class's roster only (ClassRoster): the class found by its
    // id, or by its name as the roster compares names, in the same reading as the rows.
    Outcome readClass(qint64 classId, const QDateTime &now, QVector<ClassOverviewRow> *rows);
    Outcome readClass(
        const QString &className, const QDateTime &now, QVector<ClassOverviewRow> *rows);

private:
    // classId's roster, or everyone without one; a class not found leaves found false.
    bool readRows(const std::optional<QVariant> &classKey, bool byName, const QDateTime &now,
        QVector<ClassOverviewRow> *rows, bool *found);

    TraineeDatabase &m_trainees;
};
