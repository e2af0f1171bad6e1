// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QSqlError>
#include <QString>
#include <QStringList>

class QSqlDatabase;
class SqlDialect;

// The pupils' PINs in a file's records: raqim_pins, a row per trainee who set one, by the name's
// match key, with the salted hash (PasswordHash), the wrong tries in a row and the end of a lock.
// The trainees' table is never touched. A server keeps the same table, which only its own
// functions read (PupilFunctions).
class PinTable
{
public:
    enum class State { Accepted, NotSet, Wrong, Locked };

    static const QString Table;

    // The statements that make the table (and, on a server, the sessions a PIN opens).
    static QStringList schemaStatements(const SqlDialect &dialect);

    // In the caller's write transaction: the check of pin against the trainee's, counting a
    // wrong one of the right form and locking the name after tries of them, for lockSeconds
    // from now.
    static QSqlError check(QSqlDatabase &db, const QString &name, const QString &pin,
        const QDateTime &now, int tries, int lockSeconds, State *state);
    // Keeps hash as the trainee's PIN when none is set; set tells whether it was.
    static QSqlError set(QSqlDatabase &db, const QString &name, const QString &hash, bool *set);
    static QSqlError reset(QSqlDatabase &db, const QString &name);
};
