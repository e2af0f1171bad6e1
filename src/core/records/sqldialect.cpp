// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sqldialect.h"

#include "postgresdriver.h"

#include <QSqlError>

namespace {

// SQLite's primary result codes (the low byte of its extended codes).
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;
constexpr int SqliteReadOnly = 8;

// Any numbers will do, as long as no other program on the same database takes them for
// something else: the program's name in ASCII, and its first four letters for the trainees
// (TraineeLockClass).
constexpr qint64 SchemaLockKey = 0x726171696d;

} // namespace

SqlDialect::SqlDialect(Engine engine)
    : m_engine(engine)
{
}

QString SqlDialect::driverName() const
{
    return m_engine == Engine::Sqlite ? QStringLiteral("QSQLITE") : PostgresDriver::name();
}

QString SqlDialect::beginWrite(int statementWaitMs, int statementLimitMs) const
{
    if (m_engine == Engine::Sqlite)
        return QStringLiteral("BEGIN IMMEDIATE");
    // A row another program has locked is waited for as long as SQLite waits for its file; then
    // the operation tells the screen that it waits, and tries again.
    return QStringLiteral("BEGIN; SET LOCAL lock_timeout = %1; SET LOCAL statement_timeout = %2")
        .arg(statementWaitMs)
        .arg(statementLimitMs);
}

QString SqlDialect::lockedForUpdate() const
{
    return m_engine == Engine::Sqlite ? QString() : QStringLiteral(" FOR UPDATE");
}

QString SqlDialect::recordOrder() const
{
    return m_engine == Engine::Sqlite ? QStringLiteral("rowid") : QStringLiteral("\"RecordId\"");
}

QString SqlDialect::recordOrderColumn() const
{
    return m_engine == Engine::Sqlite
        ? QString()
        : QStringLiteral("\"RecordId\" BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY");
}

QString SqlDialect::idColumn(const QString &name) const
{
    return m_engine == Engine::Sqlite
        ? name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT")
        : name + QStringLiteral(" BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY");
}

QString SqlDialect::scoreType() const
{
    // SQLite's REAL is eight bytes; PostgreSQL's would be four.
    return m_engine == Engine::Sqlite ? QStringLiteral("REAL") : QStringLiteral("DOUBLE PRECISION");
}

QString SqlDialect::createNameKeyIndex() const
{
    return m_engine == Engine::Sqlite ? QStringLiteral("CREATE INDEX")
                                      : QStringLiteral("CREATE UNIQUE INDEX");
}

QString SqlDialect::tableColumns() const
{
    return m_engine == Engine::Sqlite
        ? QStringLiteral("SELECT name FROM pragma_table_info(?)")
        : QStringLiteral("SELECT column_name FROM information_schema.columns"
                         " WHERE table_schema = current_schema() AND table_name = ?"
                         " ORDER BY ordinal_position");
}

QString SqlDialect::schemaLock() const
{
    return m_engine == Engine::Sqlite
        ? QString()
        : QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(SchemaLockKey);
}

QString SqlDialect::traineeLock() const
{
    return m_engine == Engine::Sqlite
        ? QString()
        : QStringLiteral("SELECT pg_advisory_xact_lock(%1, hashtext(?))").arg(TraineeLockClass);
}

SqlDialect::Fault SqlDialect::classify(const QSqlError &error) const
{
    const QString code = error.nativeErrorCode();
    if (m_engine == Engine::Sqlite) {
        switch (code.toInt() & 0xff) {
        case SqliteBusy:
        case SqliteLocked:
            return Fault::Busy;
        case SqliteCorrupt:
            return Fault::Damaged;
        case SqliteNotADatabase:
            return Fault::NotADatabase;
        case SqliteReadOnly:
            return Fault::Denied;
        default:
            break;
        }
        if (error.databaseText().startsWith(QLatin1String("no such table")))
            return Fault::MissingTable;
        return Fault::Other;
    }

    // A server's error carries its SQLSTATE; one the client library detected itself (the
    // connection closed under it) carries none.
    if (code.isEmpty())
        return Fault::Lost;
    if (code == QLatin1String("55P03") // lock_not_available: lock_timeout ran out
        || code == QLatin1String("40001") // serialization_failure
        || code == QLatin1String("40P01") // deadlock_detected
        || code == QLatin1String("23505")) // unique_violation: another program added it first
        return Fault::Busy;
    if (code.startsWith(QLatin1String("08")) // connection_exception
        || code == QLatin1String("57P01") // admin_shutdown
        || code == QLatin1String("57P02") // crash_shutdown
        || code == QLatin1String("57P03")) // cannot_connect_now
        return Fault::Lost;
    if (code == QLatin1String("25006") // read_only_sql_transaction: a standby, or made read-only
        || code.startsWith(QLatin1String("53")) // insufficient_resources: full, out of memory
        || code == QLatin1String("57014")) // query_canceled: its statement_timeout, under load
        return Fault::Outage;
    if (code == QLatin1String("42P01"))
        return Fault::MissingTable;
    if (code == QLatin1String("42501"))
        return Fault::Denied;
    return Fault::Other;
}

SqlDialect::Fault SqlDialect::classifyConnection(const QSqlError &error) const
{
    if (m_engine == Engine::Sqlite)
        return classify(error);
    // The client library reports a connection it could not make as text only. A server that
    // answered says why it refused with a severity of its own; a password it was never given is
    // the client's own complaint.
    const QString text = error.databaseText();
    // A server that will take the PC once it has room, has started, or has been promoted; a
    // pooler that is full.
    static const char *const passing[] = {
        "too many clients", // max_connections reached
        "too many connections", // a role's or a database's own limit
        "remaining connection slots are reserved",
        "the database system is starting up",
        "the database system is shutting down",
        "the database system is in recovery mode",
        "the database system is not yet accepting connections",
        "the database system is not accepting connections",
        "session is read-only", // target_session_attrs=read-write, and only a standby answered
        "server is in hot standby mode",
        "no more connections allowed", // a pooler's max_client_conn
        "pgbouncer cannot connect to server",
    };
    for (const char *reason : passing) {
        if (text.contains(QLatin1String(reason)))
            return Fault::Outage;
    }
    if (text.contains(QLatin1String("FATAL")) || text.contains(QLatin1String("fe_sendauth")))
        return Fault::Refused;
    // The client library's words for settings that no waiting will mend.
    static const char *const settingFaults[] = {
        "invalid connection option", // a parameter it does not know
        "invalid integer value", // a number that is none
        "invalid value for parameter",
        "value: \"", // "invalid sslmode value: \"…\"" and the like
        "does not support SSL", // SSL required of a server that offers none
        "invalid response to SSL negotiation", // not a PostgreSQL server at the address
        "expected authentication request from server", // the same, without SSL asked for
        "received invalid response", // the same, for encryption over GSSAPI
        "definition of service", // a service the service files do not define
        "certificate", // a certificate or its key that cannot be read
    };
    for (const char *fault : settingFaults) {
        if (text.contains(QLatin1String(fault)))
            return Fault::Misconfigured;
    }
    return Fault::Unreachable;
}

bool SqlDialect::textHoldsNul() const
{
    return m_engine == Engine::Sqlite;
}

QStringList SqlDialect::afterInsertTrigger(
    const QString &name, const QString &table, const QString &statement) const
{
    if (m_engine == Engine::Sqlite) {
        return { QStringLiteral("CREATE TRIGGER IF NOT EXISTS %1 AFTER INSERT ON %2 BEGIN %3; END")
                     .arg(name, table, statement) };
    }
    return {
        QStringLiteral("CREATE OR REPLACE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                       "$$BEGIN %2; RETURN NULL; END$$")
            .arg(name, statement),
        QStringLiteral("CREATE OR REPLACE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW "
                       "EXECUTE FUNCTION %1()")
            .arg(name, table),
    };
}
