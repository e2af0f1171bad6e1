// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QSqlError;

// What differs between the two engines the records are kept in: SQLite, in the file Text.mdb of
// one PC, and PostgreSQL, on the server a school lab shares. Every statement that is not here is
// written once, in SQL both engines take, with bound parameters only.
class SqlDialect
{
public:
    enum class Engine { Sqlite, Postgres };
    // How a failed statement or connection is taken.
    enum class Fault {
        Busy, // another writer holds what is needed, or won a race: the same step may be tried
              // again
        Lost, // the connection to the server went away while it was used
        Unreachable, // no server answered where it was looked for
        Refused, // a server answered and turned the connection down (its role, its password)
        Outage, // the server cannot take the work now, and will: read-only, a standby, starting or
                // stopping, full, out of resources, or a statement it cut short under load
        Misconfigured, // the connection's settings cannot work, whether the server is up or not:
                       // a parameter the client library refuses, SSL the server does not offer,
                       // something other than a PostgreSQL server at the address
        Damaged, // the file is damaged
        NotADatabase, // the file is not a database of this engine
        MissingTable, // a table the statement names is not there
        Denied, // the account may not do what was asked
        Other,
    };

    // The class of a server's advisory lock on one trainee (traineeLock()), which the server's
    // own functions take too.
    static constexpr qint32 TraineeLockClass = 0x72617169;

    explicit SqlDialect(Engine engine);

    Engine engine() const { return m_engine; }
    // The Qt SQL driver of the engine.
    QString driverName() const;

    // Begins a write transaction, in one round trip. SQLite takes the file's write lock at once: a
    // transaction that first reads and then asks for it would be refused whenever another
    // program is writing. A server's transaction sets its own limits (SET LOCAL), which end with
    // it: a setting of the session would stay on a pooler's server connection for the next
    // program. statementWaitMs is how long one statement waits for a lock before the operation
    // looks at its own clock again, statementLimitMs how long the server may work on one
    // statement before it gives up on it.
    QString beginWrite(int statementWaitMs, int statementLimitMs) const;
    // Ends the select by which a write transaction reads the record it is about to change, so
    // that the record stays as read until the commit. SQLite needs nothing: its write lock
    // covers the whole file.
    QString lockedForUpdate() const;
    // What orders the records as they were added: the first record in this order wins where a
    // name occurs twice.
    QString recordOrder() const;
    // The definition of the column recordOrder() names, where the engine has no such column of
    // its own; empty otherwise.
    QString recordOrderColumn() const;
    // The definition of a column named name that numbers a table's rows as they are added, each
    // number given once, never again after its row is removed: the row's key.
    QString idColumn(const QString &name) const;
    // The type of a score: a number with its two decimals kept exactly as the program rounded it.
    QString scoreType() const;
    // Starts the statement that makes the index on the name key. On a server two programs may
    // add one new name at the same moment, and the index keeps them to one record; a file of
    // one PC may hold names twice from before the key, and its write lock is enough.
    QString createNameKeyIndex() const;
    // The columns of a table: one bound parameter, the table's name; one row per column.
    QString tableColumns() const;
    // Taken first in the transaction that creates or upgrades the schema, so that programs
    // starting together do it one after the other; empty where beginWrite() already does.
    QString schemaLock() const;
    // Taken first in a write transaction that adds to one trainee's records (a new record, the
    // next attempt's number), with one bound parameter, the trainee's name key: two programs
    // writing for the same trainee then take turns instead of one failing on a unique key.
    // Empty where beginWrite() already does.
    QString traineeLock() const;

    // The statements that make, or make again, a trigger that runs statement (which may name the
    // new row's columns as NEW.column) after each row inserted into table.
    QStringList afterInsertTrigger(
        const QString &name, const QString &table, const QString &statement) const;

    Fault classify(const QSqlError &error) const;
    // A connection that could not be made: no server, one that refused it, or settings that
    // cannot work.
    Fault classifyConnection(const QSqlError &error) const;

    // Whether text may hold the NUL character. PostgreSQL's text cannot, and the driver would cut
    // a name short at it.
    bool textHoldsNul() const;

private:
    Engine m_engine;
};
