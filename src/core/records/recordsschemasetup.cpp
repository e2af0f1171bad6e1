// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsschemasetup.h"

#include "pupilfunctions.h"
#include "recordsschema.h"
#include "serverroles.h"
#include "traineename.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

QString quoted(const QString &identifier)
{
    return RecordsSchema::quoted(identifier);
}

// The servers whose schema was checked in this run, with the version found (at this program's,
// or one this account may not upgrade).
class CheckedServers
{
public:
    bool find(const QString &server, int *version)
    {
        const QMutexLocker lock(&m_mutex);
        const auto found = m_servers.constFind(server);
        if (found == m_servers.cend())
            return false;
        *version = found.value();
        return true;
    }
    void insert(const QString &server, int version)
    {
        const QMutexLocker lock(&m_mutex);
        m_servers.insert(server, version);
    }

private:
    QMutex m_mutex;
    QHash<QString, int> m_servers;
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
    // A lab's role reads no table: a server that has the functions tells its version by one.
    if (m_connection.isServer()) {
        // Only where this role may call it: one granted the tables by an earlier version's
        // setup reads them as before.
        if (!query.exec(QStringLiteral(
                "SELECT to_regprocedure('raqim_schema_version()') IS NOT NULL "
                "AND has_function_privilege(to_regprocedure('raqim_schema_version()'), "
                "'EXECUTE')"))
            || !query.next())
            return m_connection.failed(query.lastError(), RecordsFailure::CannotRead);
        if (query.value(0).toBool()) {
            if (!query.exec(QStringLiteral("SELECT raqim_schema_version()")) || !query.next())
                return m_connection.failed(query.lastError(), RecordsFailure::CannotRead);
            *version = query.value(0).toInt();
            m_functionsGranted = true;
            return Step::Done;
        }
    }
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
    int version = 0;
    if (checkedServers().find(server, &version)) {
        m_connection.setPupilFunctions(version >= PupilFunctions::Version);
        return Step::Done;
    }
    m_functionsGranted = false;
    Step read = readSchemaVersion(&version);
    if (read != Step::Done)
        return read;
    // A role the functions were not granted to (set up by an earlier version's README) goes on
    // with the tables' statements until the administrator runs --init-database.
    m_connection.setPupilFunctions(version >= PupilFunctions::Version && m_functionsGranted);
    if (version >= RecordsSchema::Version) {
        checkedServers().insert(server, m_connection.pupilFunctions() ? version : 0);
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
            // The functions and the roles' rights made again for what this version added.
            return current < RecordsSchema::Version ? makeFunctions(false) : QSqlError();
        },
        RecordsFailure::CannotCreate);
    if (made == Step::Done && foreign)
        return m_connection.failed(RecordsFailure::NotOurs);
    if (made == Step::Failed && m_connection.lastFault() == SqlDialect::Fault::Denied) {
        // An older version can still be used as it is; no tables at all cannot. The pupils are
        // told only when it lacks what they do.
        if (version > 0) {
            m_connection.setSchemaBehind(version < RecordsSchema::PupilsVersion);
            return Step::Done;
        }
        return m_connection.failed(RecordsFailure::NoSchema);
    }
    if (made == Step::Done) {
        m_connection.setPupilFunctions(true);
        checkedServers().insert(server, RecordsSchema::Version);
    }
    return made;
}

QSqlError RecordsSchemaSetup::makeFunctions(bool withRoles)
{
    QSqlQuery query(m_connection.db());
    // pgcrypto hashes the PINs. Made where the tables' schema is not (it may be dropped with
    // them, or belong to one test), unless it is there already.
    if (!query.exec(QStringLiteral("SELECT extnamespace::regnamespace::text FROM pg_extension "
                                   "WHERE extname = 'pgcrypto'")))
        return query.lastError();
    if (!query.next()) {
        if (!query.exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA public")))
            return query.lastError();
        if (!query.exec(QStringLiteral("SELECT extnamespace::regnamespace::text FROM pg_extension "
                                       "WHERE extname = 'pgcrypto'"))
            || !query.next())
            return query.lastError();
    }
    // regnamespace quotes a name that needs it.
    QString crypto = query.value(0).toString();
    if (crypto.startsWith(QLatin1Char('"')))
        crypto = crypto.mid(1, crypto.size() - 2)
                     .replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (!query.exec(QStringLiteral("SELECT current_schema()")) || !query.next())
        return query.lastError();
    const QString schema = query.value(0).toString();
    QStringList statements = PupilFunctions::definitions(schema, crypto);
    if (withRoles)
        statements << ServerRoles::creation();
    statements << ServerRoles::grants(schema);
    for (const QString &statement : statements) {
        if (!query.exec(statement))
            return query.lastError();
    }
    return QSqlError();
}

RecordsSchemaSetup::Step RecordsSchemaSetup::prepareServer()
{
    return m_connection.writeTransaction(
        [&] {
            QSqlQuery query(m_connection.db());
            const QString lock = m_connection.dialect().schemaLock();
            if (!lock.isEmpty() && !query.exec(lock))
                return query.lastError();
            return makeFunctions(true);
        },
        RecordsFailure::CannotCreate);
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
