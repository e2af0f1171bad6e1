// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pintable.h"

#include "passwordhash.h"
#include "recordsschema.h"
#include "sqldialect.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

// The table's name, matching the one written into the statements below.
const QString PinTable::Table = QStringLiteral("raqim_pins");

QStringList PinTable::schemaStatements(const SqlDialect &dialect)
{
    // Only the server's form makes raqim_pin_sessions as well; a file gets the PIN table alone.
    if (dialect.engine() == SqlDialect::Engine::Sqlite) {
        // The lock's end as ISO 8601 text in UTC, which compares as the times do.
        return { QStringLiteral("CREATE TABLE IF NOT EXISTS raqim_pins ("
                                "trainee_key TEXT NOT NULL PRIMARY KEY, pin_hash TEXT, "
                                "wrong_tries INTEGER NOT NULL DEFAULT 0, locked_until TEXT)") };
    }
    // The server's clock decides a lock, whatever the PCs' clocks say.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS raqim_pins ("
                       "trainee_key TEXT NOT NULL PRIMARY KEY, pin_hash TEXT, "
                       "wrong_tries INTEGER NOT NULL DEFAULT 0, locked_until TIMESTAMPTZ)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS raqim_pin_sessions ("
                       "token_hash TEXT NOT NULL PRIMARY KEY, trainee_key TEXT NOT NULL, "
                       "expires_at TIMESTAMPTZ NOT NULL)"),
    };
}

// State starts as NotSet, so every error returned before the end leaves it so.
QSqlError PinTable::check(QSqlDatabase &db, const QString &name, const QString &pin,
    const QDateTime &now, int tries, int lockSeconds, State *state)
{
    *state = State::NotSet;
    const QString key = TraineeName::matchKey(name);
    QSqlQuery row(db);
    if (!row.prepare(QStringLiteral(
            "SELECT pin_hash, wrong_tries, locked_until FROM raqim_pins WHERE trainee_key = ?")))
        return row.lastError();
    row.addBindValue(key);
    if (!row.exec())
        return row.lastError();
    // No row, or a row whose hash is null, means no PIN is set; lastError is then empty, so the
    // caller sees NotSet with no error.
    if (!row.next() || row.value(0).isNull())
        return row.lastError();
    const QString hash = row.value(0).toString();
    const int wrong = row.value(1).toInt();
    // A null locked_until reads as an invalid time, which never counts as a lock.
    const QDateTime lockedUntil = QDateTime::fromString(row.value(2).toString(), Qt::ISODate);
    // Frees the select's result before the update on the same connection.
    row.finish();
    // Once the lock's end has passed the check goes on; wrong_tries was set to 0 when the lock
    // began, so the tries count anew.
    if (lockedUntil.isValid() && lockedUntil > now) {
        *state = State::Locked;
        return QSqlError();
    }
    // Not a PIN at all: told apart from one set without costing a try or a hash.
    if (!TraineeDatabase::isPinForm(pin)) {
        *state = State::Wrong;
        return QSqlError();
    }
    const bool right = PasswordHash::matches(hash, pin);
    // With tries 5 and wrong_tries 4, a fifth wrong PIN gives 4 + 1 >= 5 and locks; with
    // wrong_tries 2 it stores 3 and does not lock.
    const bool locks = !right && wrong + 1 >= tries;
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral(
            "UPDATE raqim_pins SET wrong_tries = ?, locked_until = ? WHERE trainee_key = ?")))
        return update.lastError();
    // The count starts again after a right PIN and once the name is locked.
    update.addBindValue(right || locks ? 0 : wrong + 1);
    // The end is written as UTC ISO text; a null string clears locked_until, so a right PIN or a
    // wrong one that does not lock also clears a lock that has run out.
    update.addBindValue(locks ? QVariant(now.addSecs(lockSeconds).toUTC().toString(Qt::ISODate))
                              : QVariant(QMetaType(QMetaType::QString)));
    update.addBindValue(key);
    if (!update.exec())
        return update.lastError();
    *state = right ? State::Accepted : State::Wrong;
    return QSqlError();
}

QSqlError PinTable::set(QSqlDatabase &db, const QString &name, const QString &hash, bool *set)
{
    *set = false;
    const QString key = TraineeName::matchKey(name);
    QSqlQuery query(db);
    // The trainee must be in the trainees' table first; when it is not, the call returns with set
    // false and an empty error.
    if (!query.prepare(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?")
                           .arg(RecordsSchema::quoted(RecordsSchema::TraineeTable),
                               RecordsSchema::quoted(RecordsSchema::NameKeyColumn))))
        return query.lastError();
    query.addBindValue(key);
    if (!query.exec())
        return query.lastError();
    if (!query.next())
        return query.lastError();
    // Ends the select before the same query object is prepared again.
    query.finish();
    // Only where none is set: a PIN is changed by the teacher's reset, never over it.
    if (!query.prepare(QStringLiteral(
            "INSERT INTO raqim_pins (trainee_key, pin_hash, wrong_tries) VALUES (?, ?, 0) "
            "ON CONFLICT (trainee_key) DO UPDATE SET pin_hash = excluded.pin_hash, "
            "wrong_tries = 0, locked_until = NULL WHERE raqim_pins.pin_hash IS NULL")))
        return query.lastError();
    query.addBindValue(key);
    query.addBindValue(hash);
    if (!query.exec())
        return query.lastError();
    *set = query.numRowsAffected() == 1;
    return QSqlError();
}

// Deleting the row leaves the trainee with no PIN, so check reports NotSet and set may keep a new
// one.
QSqlError PinTable::reset(QSqlDatabase &db, const QString &name)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("DELETE FROM raqim_pins WHERE trainee_key = ?")))
        return query.lastError();
    query.addBindValue(TraineeName::matchKey(name));
    // The result of exec is not tested; the error returned is empty when the delete ran, even with
    // no row to delete.
    query.exec();
    return query.lastError();
}
