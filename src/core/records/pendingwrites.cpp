// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pendingwrites.h"

#include "privatefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace {

// Qt keeps connections by name for the whole process, so each queue gets a name of its own. Two
// queues in one run then never share or replace each other's connection.
std::atomic<int> connectionSerial { 0 };

// Two programs of the same user may use the queue at once (a second window, the background
// sender); one waits for the other's short transaction.
constexpr int BusyTimeoutMs = 5000;

} // namespace

PendingWrites::PendingWrites(const QString &path, const QString &server)
    : m_path(path)
    , m_server(server)
    , m_connectionName(QStringLiteral("pending-writes-%1").arg(++connectionSerial))
{
}

PendingWrites::~PendingWrites()
{
    // The handle is closed and dropped before removeDatabase, because Qt warns when a connection
    // that is still held is removed.
    m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

// Builds m_error as "what path: why" and returns false, so a caller can return its result
// directly.
bool PendingWrites::failed(const QString &what, const QString &why)
{
    m_error = QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(m_path), why);
    return false;
}

// Other records kept in the same file, such as the known trainees, reach it through this
// connection.
QSqlDatabase *PendingWrites::file(bool create)
{
    return open(create) ? &m_db : nullptr;
}

bool PendingWrites::open(bool create)
{
    // Each call starts with no error, so a false return with m_error empty means only that the
    // file is absent. A false return with m_error set means a failure.
    m_error.clear();
    if (m_db.isOpen())
        return true;
    if (!create && !QFileInfo::exists(m_path))
        return false;
    // The queue holds the names and scores of the user's trainees: for the user alone.
    PrivateFiles privateFiles;
    // The folder and the file are made before the engine opens the path, so the file exists
    // through PrivateFiles first.
    if (create
        && (!privateFiles.makeFolder(QFileInfo(m_path).absolutePath())
            || !privateFiles.makeFile(m_path))) {
        m_error = privateFiles.errorText();
        return false;
    }
    // After a failed open the connection stays registered and is reused by the next call.
    if (!QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!m_db.open())
        return failed(QStringLiteral("cannot open"), m_db.lastError().text());
    QSqlQuery query(m_db);
    // Runs on every open; IF NOT EXISTS leaves an existing queue and its rows as they are.
    if (!query.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS pending_writes ("
            "sequence INTEGER PRIMARY KEY AUTOINCREMENT, server TEXT NOT NULL, "
            "write_key TEXT NOT NULL UNIQUE, kind TEXT NOT NULL, payload TEXT NOT NULL, "
            "queued_at TEXT NOT NULL, set_aside TEXT)"))
        || !addSetAsideColumn(query)) {
        // The reason is read before the close, and closing sends the next call through the whole
        // opening again.
        const QString why = query.lastError().text();
        m_db.close();
        return failed(QStringLiteral("cannot use"), why);
    }
    return true;
}

bool PendingWrites::addSetAsideColumn(QSqlQuery &query)
{
    // A queue from before writes were set aside.
    if (!query.exec(QStringLiteral(
            "SELECT 1 FROM pragma_table_info('pending_writes') WHERE name = 'set_aside'")))
        return false;
    if (query.next())
        return true;
    query.finish();
    return query.exec(QStringLiteral("ALTER TABLE pending_writes ADD COLUMN set_aside TEXT"))
        || query.exec(QStringLiteral(
            "SELECT 1 FROM pragma_table_info('pending_writes') WHERE name = 'set_aside'"));
}

// Each call opens or makes the file. write_key is UNIQUE, so queuing a key that is still in the
// file fails with m_error set.
bool PendingWrites::add(const Write &write)
{
    if (!open(true))
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO pending_writes (server, write_key, kind, payload, "
                                 "queued_at) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(m_server);
    query.addBindValue(write.key);
    query.addBindValue(write.kind);
    // The values go in as compact JSON, and first turns them back into a map. queued_at is UTC in
    // ISO form.
    query.addBindValue(QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(write.values)).toJson(QJsonDocument::Compact)));
    query.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    if (!query.exec())
        return failed(QStringLiteral("cannot write to"), query.lastError().text());
    return true;
}

// Gives the oldest write of this server that is not set aside, since sequence only grows. found
// says whether there was one. A missing file is no failure, only nothing waiting.
bool PendingWrites::first(Write *write, bool *found)
{
    *found = false;
    // No file: nothing waits.
    if (!open(false))
        return m_error.isEmpty();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT write_key, kind, payload FROM pending_writes "
                                 "WHERE server = ? AND set_aside IS NULL ORDER BY sequence "
                                 "LIMIT 1"));
    query.addBindValue(m_server);
    if (!query.exec())
        return failed(QStringLiteral("cannot read"), query.lastError().text());
    if (!query.next())
        return true;
    *found = true;
    write->key = query.value(0).toString();
    write->kind = query.value(1).toString();
    write->values
        = QJsonDocument::fromJson(query.value(2).toString().toUtf8()).object().toVariantMap();
    return true;
}

// Deleting a key that is not in the queue still succeeds.
bool PendingWrites::remove(const QString &key)
{
    if (!open(false))
        return m_error.isEmpty();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM pending_writes WHERE write_key = ?"));
    query.addBindValue(key);
    if (!query.exec())
        return failed(QStringLiteral("cannot write to"), query.lastError().text());
    return true;
}

// A marked write is skipped by first and count until takeBackSetAside clears the marks of this
// server. It then comes back in its old place by sequence.
bool PendingWrites::setAside(const QString &key, const QString &why)
{
    if (!open(false))
        return m_error.isEmpty();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE pending_writes SET set_aside = ? WHERE write_key = ?"));
    // Never empty: an empty reason would still mark it.
    query.addBindValue(why.isEmpty() ? QStringLiteral("refused") : why);
    query.addBindValue(key);
    if (!query.exec())
        return failed(QStringLiteral("cannot write to"), query.lastError().text());
    return true;
}

bool PendingWrites::takeBackSetAside()
{
    if (!open(false))
        return m_error.isEmpty();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE pending_writes SET set_aside = NULL WHERE server = ?"));
    query.addBindValue(m_server);
    if (!query.exec())
        return failed(QStringLiteral("cannot write to"), query.lastError().text());
    return true;
}

// Like count, this gives -1 on failure and 0 when there is no file.
int PendingWrites::setAsideCount()
{
    return countWhere(QStringLiteral("set_aside IS NOT NULL"));
}

int PendingWrites::count()
{
    return countWhere(QStringLiteral("set_aside IS NULL"));
}

int PendingWrites::countWhere(const QString &condition)
{
    if (!open(false))
        return m_error.isEmpty() ? 0 : -1;
    QSqlQuery query(m_db);
    // condition is pasted into the SQL as text, so only the fixed strings of setAsideCount and
    // count are passed to it.
    query.prepare(
        QStringLiteral("SELECT COUNT(*) FROM pending_writes WHERE server = ? AND ") + condition);
    query.addBindValue(m_server);
    if (!query.exec() || !query.next()) {
        failed(QStringLiteral("cannot read"), query.lastError().text());
        return -1;
    }
    return query.value(0).toInt();
}
