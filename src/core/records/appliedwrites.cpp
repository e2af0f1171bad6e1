// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appliedwrites.h"

#include "recordsconnection.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

// Looks the key up and inserts it only when no row was found. On any prepare or exec failure it
// returns that error, and *appliedBefore stays false. A lookup that finds the key returns an empty
// error without inserting.
QSqlError AppliedWrites::claim(
    RecordsConnection &connection, const QString &key, bool *appliedBefore)
{
    *appliedBefore = false;
    QSqlQuery &applied = connection.statement();
    if (!applied.prepare(QStringLiteral("SELECT 1 FROM raqim_applied_writes WHERE write_key = ?")))
        return applied.lastError();
    applied.addBindValue(key);
    if (!applied.exec())
        return applied.lastError();
    if (applied.next()) {
        *appliedBefore = true;
        return QSqlError();
    }
    // Releases the lookup's result before the insert is prepared on a statement taken from the
    // same connection.
    applied.finish();
    QSqlQuery &keep = connection.statement();
    if (!keep.prepare(QStringLiteral(
            "INSERT INTO raqim_applied_writes (write_key, applied_at) VALUES (?, ?)")))
        return keep.lastError();
    keep.addBindValue(key);
    keep.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    // The bool from exec is not checked: lastError carries any failure, and it is invalid when the
    // insert succeeded.
    keep.exec();
    return keep.lastError();
}
