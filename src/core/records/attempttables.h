// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempt.h"
#include "pendingwrites.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class SqlDialect;

// The attempt history's two tables beside the trainee table: attempt_history, a row per attempt,
// and attempt_keys, a row per expected character and what was typed for it; how they are made,
// and how an attempt is written into them, in plain SQL both engines take, with bound
// parameters.
//
// Each attempt is known by its own id: kept on this PC while the server was away and sent again
// after its answer was lost, it is found there and not kept twice.
class AttemptTables
{
public:
    static const QString AttemptTable;
    static const QString KeyTable;
    static const QString KeyTotalsTable;
    // The kind of the write that keeps an attempt, in the queue of a server's writes.
    static const QString WriteKind;

    // The statements that make the history's tables, for the records' schema.
    static QStringList schemaStatements();
    // The statements that make attempt_key_totals, every trainee's keys added up over all the
    // attempts kept, and fill it from the attempts there already. A trigger on attempt_keys keeps
    // it up to date, whichever program writes the attempt, so that the progress screen reads a
    // few dozen sums instead of adding up a row per key of every attempt.
    static QStringList keyTotalsStatements(const SqlDialect &dialect);
    // The write that keeps the attempt, known by a new id of its own.
    static PendingWrites::Write toWrite(const QString &trainee, const Attempt &attempt);
    // Keeps what toWrite made, in the caller's transaction; an attempt that is there already
    // is left as it is.
    static QSqlError apply(QSqlDatabase &db, const PendingWrites::Write &write);
};
