// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsschemasetup.h"

#include "recordsschema.h"
#include "traineename.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString quoted(const QString &identifier)
{
    return RecordsSchema::quoted(identifier);
}

// The servers whose schema is at this program's version, checked once a run.
class CheckedServers
{
public:
    bool contains(const QString &server)
    {
        const QMutexLocker lock(&m_mutex);
        return m_servers.contains(server);
    }
    void insert(const QString &server)
    {
        const QMutexLocker lock(&m_mutex);
        m_servers.insert(server);
    }

private:
    QMutex m_mutex;
    QSet<QString> m_servers;
};

CheckedServers &checkedServers()
{
    static CheckedServers servers;
    return servers;
}

} // namespace

RecordsSchemaSetup::RecordsSchemaSetup(RecordsConnection &connection)
    : m_connection(connection)
{
}

RecordsSchemaSetup::Step RecordsSchemaSetup::readSchemaVersion(int *version)
{
    *version = 0;
    QSqlQuery query(m_connection.db());
    if (!query.exec(RecordsSchema::versionQuery())) {
        // No version table: a database from before versions were kept, or an empty one.
        if (m_connection.dialect().classify(query.lastError()) == SqlDialect::Fault::MissingTable)
            return Step::Done;
        return m_connection.failed(query.lastError(), RecordsFailure::CannotRead);
    }
    if (query.next())
        *version = query.value(0).toInt();
    return Step::Done;
}

RecordsSchemaSetup::Step RecordsSchemaSetup::ensureServerSchema()
{
    const QString server = m_connection.location().address().identity();
    if (checkedServers().contains(server))
        return Step::Done;
    int version = 0;
    Step read = readSchemaVersion(&version);
    if (read != Step::Done)
        return read;
    if (version >= RecordsSchema::Version) {
        checkedServers().insert(server);
        return Step::Done;
    }
    bool foreign = false;
    const Step made = m_connection.writeTransaction(
        [&] {
            QSqlQuery query(m_connection.db());
            const QString lock = m_connection.dialect().schemaLock();
            if (!lock.isEmpty() && !query.exec(lock))
                return query.lastError();
            // Another program may have done it while this one waited for the lock. The version
            // table is looked for before it is read: a statement that fails ends a server's
            // transaction.
            int current = 0;
            QSqlError error;
            const bool versioned
                = !m_connection.tableColumns(RecordsSchema::VersionTable, &error).isEmpty();
            if (error.isValid())
                return error;
            if (versioned) {
                if (!query.exec(RecordsSchema::versionQuery()))
                    return query.lastError();
                if (query.next())
                    current = query.value(0).toInt();
            } else {
                // A table of that name that no program of ours made is someone else's.
                foreign = !m_connection.tableColumns(RecordsSchema::TraineeTable, &error).isEmpty();
                if (error.isValid() || foreign)
                    return error;
            }
            const QStringList statements = current == 0
                ? RecordsSchema::creation(m_connection.dialect())
                : RecordsSchema::upgrade(m_connection.dialect(), current);
            for (const QString &statement : statements) {
                if (!query.exec(statement))
                    return query.lastError();
            }
            return QSqlError();
        },
        RecordsFailure::CannotCreate);
    if (made == Step::Done && foreign)
        return m_connection.failed(RecordsFailure::NotOurs);
    if (made == Step::Failed && m_connection.lastFault() == SqlDialect::Fault::Denied) {
        // An older version can still be used as it is; no tables at all cannot.
        if (version > 0) {
            m_connection.setSchemaBehind(true);
            return Step::Done;
        }
        return m_connection.failed(RecordsFailure::NoSchema);
    }
    if (made == Step::Done)
        checkedServers().insert(server);
    return made;
}

RecordsSchemaSetup::Step RecordsSchemaSetup::checkTable()
{
    QSqlError error;
    QStringList columns = m_connection.tableColumns(RecordsSchema::TraineeTable, &error);
    // A damaged file fails here; a database of another program lacks the table or its fields.
    if (error.isValid())
        return m_connection.failed(error, RecordsFailure::NotOurs);
    if (columns.isEmpty()) {
        const Step created = createTable();
        if (created != Step::Done)
            return created;
        columns = m_connection.tableColumns(RecordsSchema::TraineeTable, &error);
        if (error.isValid())
            return m_connection.failed(error, RecordsFailure::CannotCreate);
    }
    for (const QString &required : RecordsSchema::recordColumns()) {
        if (!columns.contains(required, Qt::CaseInsensitive))
            return m_connection.failed(RecordsFailure::NotOurs);
    }

    // The table is ours; a copy written by hand or by an older tool may still lack the key.
    // Such a file that cannot be written is still read: its names are compared row by row.
    if (!columns.contains(RecordsSchema::NameKeyColumn, Qt::CaseInsensitive)) {
        m_hasMatchKey = false;
        if (!QFileInfo(m_connection.path()).isWritable())
            return Step::Done;
        const Step added = addMatchKeys();
        if (added == Step::Busy || m_connection.failure() == RecordsFailure::Damaged
            || m_connection.failure() == RecordsFailure::NotOurs)
            return added;
        m_connection.clearFailure();
        m_hasMatchKey = added == Step::Done;
        if (!m_hasMatchKey)
            return Step::Done;
    }
    // Without its index the key still finds every name, only more slowly.
    const Step indexed = ensureMatchKeyIndex();
    if (indexed == Step::Busy || m_connection.failure() == RecordsFailure::Damaged)
        return indexed;
    m_connection.clearFailure();
    return ensureFileSchema();
}

RecordsSchemaSetup::Step RecordsSchemaSetup::ensureFileSchema()
{
    // A file that cannot be written is read as it is.
    if (!QFileInfo(m_connection.path()).isWritable())
        return Step::Done;
    int version = 0;
    const Step read = readSchemaVersion(&version);
    if (read != Step::Done || version >= RecordsSchema::Version)
        return read;
    const Step upgraded = m_connection.writeTransaction(
        [&] {
            QSqlQuery query(m_connection.db());
            // Another copy of the program may have done it while this one waited for the file.
            int current = 0;
            if (query.exec(RecordsSchema::versionQuery()) && query.next())
                current = query.value(0).toInt();
            for (const QString &statement :
                RecordsSchema::upgrade(m_connection.dialect(), current)) {
                if (!query.exec(statement))
                    return query.lastError();
            }
            return QSqlError();
        },
        RecordsFailure::CannotSave);
    // The trainees' table serves as it is without the tables beside it.
    if (upgraded == Step::Busy || m_connection.failure() == RecordsFailure::Damaged)
        return upgraded;
    m_connection.clearFailure();
    return Step::Done;
}

RecordsSchemaSetup::Step RecordsSchemaSetup::createTable()
{
    // Only a file that holds nothing at all is taken: an empty one, or one whose creation was
    // interrupted and rolled back by the engine. A database with tables of its own is not ours.
    QSqlQuery count(m_connection.db());
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        return m_connection.failed(count.lastError(), RecordsFailure::NotOurs);
    if (!count.next() || count.value(0).toInt() != 0) {
        count.finish();
        // Another copy of the program, starting on the same new file, may have made the tables
        // (all in one transaction) since the trainees' table was looked for: then they are ours.
        QSqlError error;
        if (!m_connection.tableColumns(RecordsSchema::TraineeTable, &error).isEmpty())
            return Step::Done;
        return error.isValid() ? m_connection.failed(error, RecordsFailure::NotOurs)
                               : m_connection.failed(RecordsFailure::NotOurs);
    }
    count.finish();

    return m_connection.writeTransaction(
        [&] {
            // A second copy of the program may have created it a moment ago: every statement
            // leaves what is there as it is.
            QSqlQuery query(m_connection.db());
            for (const QString &statement : RecordsSchema::creation(m_connection.dialect())) {
                if (!query.exec(statement))
                    return query.lastError();
            }
            return QSqlError();
        },
        RecordsFailure::CannotCreate);
}

RecordsSchemaSetup::Step RecordsSchemaSetup::addMatchKeys()
{
    return m_connection.writeTransaction(
        [&] {
            QSqlQuery columns(m_connection.db());
            if (!columns.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"
                                                " COLLATE NOCASE")))
                return columns.lastError();
            columns.addBindValue(RecordsSchema::TraineeTable);
            columns.addBindValue(RecordsSchema::NameKeyColumn);
            if (!columns.exec())
                return columns.lastError();
            // Another copy of the program added it while this one waited for the file.
            if (columns.next())
                return QSqlError();
            columns.finish();

            QSqlQuery query(m_connection.db());
            if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                                .arg(quoted(RecordsSchema::TraineeTable),
                                    quoted(RecordsSchema::NameKeyColumn)))
                || !query.exec(QStringLiteral("SELECT rowid, %1 FROM %2")
                                   .arg(quoted(RecordsSchema::UserNameColumn),
                                       quoted(RecordsSchema::TraineeTable))))
                return query.lastError();
            QSqlQuery update(m_connection.db());
            if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                    .arg(quoted(RecordsSchema::TraineeTable),
                                        quoted(RecordsSchema::NameKeyColumn))))
                return update.lastError();
            while (query.next()) {
                update.addBindValue(TraineeName::matchKey(query.value(1).toString()));
                update.addBindValue(query.value(0));
                if (!update.exec())
                    return update.lastError();
            }
            return query.lastError();
        },
        RecordsFailure::CannotSave);
}

RecordsSchemaSetup::Step RecordsSchemaSetup::ensureMatchKeyIndex()
{
    QSqlQuery query(m_connection.db());
    if (!query.prepare(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?")))
        return m_connection.failed(query.lastError(), RecordsFailure::CannotRead);
    query.addBindValue(RecordsSchema::NameKeyIndex);
    if (!query.exec())
        return m_connection.failed(query.lastError(), RecordsFailure::CannotRead);
    if (query.next())
        return Step::Done;
    query.finish();
    return m_connection.writeTransaction(
        [&] {
            QSqlQuery create(m_connection.db());
            if (!create.exec(QStringLiteral("%1 IF NOT EXISTS %2 ON %3 (%4)")
                                 .arg(m_connection.dialect().createNameKeyIndex(),
                                     quoted(RecordsSchema::NameKeyIndex),
                                     quoted(RecordsSchema::TraineeTable),
                                     quoted(RecordsSchema::NameKeyColumn))))
                return create.lastError();
            return QSqlError();
        },
        RecordsFailure::CannotSave);
}
