// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "postgresaddress.h"
#include "postgresdriver.h"
#include "recordslocation.h"
#include "traineedatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <QtDebug>
#include <memory>

// Where a records test keeps the trainee records: Text.mdb in a temporary folder, or, when the
// environment names a PostgreSQL server, a schema of the test's own on it, removed at the end.
// RAQIM_TEST_DATABASE holds the server's address, or RAQIM_TEST_DATABASE_FILE names a file that
// holds it (as the server the tests start writes it). Either way the queue of the writes kept
// for a server lies in the temporary folder.
//
// It also carries a plain connection of its own, to arrange what the program itself never
// writes and to read back what it stored.
class TestDatabase
{
public:
    // The server's address from the environment; empty for Text.mdb.
    static QString serverAddress()
    {
        const QString given = qEnvironmentVariable("RAQIM_TEST_DATABASE");
        if (!given.isEmpty())
            return given.trimmed();
        QFile file(qEnvironmentVariable("RAQIM_TEST_DATABASE_FILE"));
        if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).trimmed();
    }
    static bool onServer() { return !serverAddress().isEmpty(); }

    // The address with the search path set to schema: the program's tables go there.
    static QString inSchema(const QString &address, const QString &schema)
    {
        QUrl url(address);
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("options"), QStringLiteral("-csearch_path=") + schema);
        url.setQuery(query);
        return url.toString(QUrl::FullyEncoded);
    }

    TestDatabase()
        : m_folder(std::make_unique<QTemporaryDir>())
        , m_connection(QStringLiteral("test-database-%1").arg(++serial))
    {
        const QString server = serverAddress();
        if (server.isEmpty()) {
            m_location = RecordsLocation::inFolder(folder());
            return;
        }
        m_schema = QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(serial);
        // The schema is made on the server's own search path, then used by both connections.
        open(server);
        exec(QStringLiteral("CREATE SCHEMA %1").arg(m_schema));
        close();
        m_address = inSchema(server, m_schema);
        m_location = RecordsLocation::onServer(m_address, folder());
    }

    ~TestDatabase()
    {
        if (!m_schema.isEmpty())
            exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema));
        close();
    }

    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QString folder() const { return m_folder->path() + QLatin1Char('/'); }
    // The path of Text.mdb in the folder.
    QString file() const { return folder() + TraineeDatabase::FileName; }
    QString address() const { return m_address; }
    QString schema() const { return m_schema; }
    const RecordsLocation &location() const { return m_location; }
    // What orders the records as they were added.
    QString recordOrder() const
    {
        return m_schema.isEmpty() ? QStringLiteral("rowid") : QStringLiteral("\"RecordId\"");
    }

    QSqlQuery exec(const QString &sql, const QVariantList &values = {})
    {
        if (!QSqlDatabase::contains(m_connection))
            open(m_address);
        QSqlQuery query(QSqlDatabase::database(m_connection));
        // A server prepares only queries and changes of rows: anything else runs as it is.
        bool done = false;
        if (values.isEmpty()) {
            done = query.exec(sql);
        } else {
            query.prepare(sql);
            for (const QVariant &value : values)
                query.addBindValue(value);
            done = query.exec();
        }
        if (!done)
            qWarning() << "raw statement failed:" << sql << query.lastError().text();
        return query;
    }

    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        QSqlQuery query = exec(sql, values);
        return query.next() ? query.value(0) : QVariant();
    }

    // Closes the plain connection, which lets go of the file and ends its transaction; the next
    // statement opens it again.
    void close()
    {
        if (!QSqlDatabase::contains(m_connection))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(m_connection);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }

private:
    void open(const QString &address)
    {
        if (address.isEmpty()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
            db.setDatabaseName(file());
            db.open();
            return;
        }
        const PostgresAddress server = PostgresAddress::parse(address);
        QSqlDatabase db = PostgresDriver::addDatabase(server, m_connection);
        if (!db.open())
            qWarning() << "cannot reach the test server:" << db.lastError().text();
        QSqlQuery(db).exec(QStringLiteral("SET client_min_messages = warning"));
    }

    static inline int serial = 0;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_connection;
    QString m_schema;
    QString m_address;
    RecordsLocation m_location;
};

// For a case that only one engine shows: what only the file Text.mdb has, or only a server.
#define FILE_ONLY()                                                                                \
    do {                                                                                           \
        if (TestDatabase::onServer())                                                              \
            QSKIP("a property of the file Text.mdb");                                              \
    } while (false)
#define SERVER_ONLY()                                                                              \
    do {                                                                                           \
        if (!TestDatabase::onServer())                                                             \
            QSKIP("a property of a records server: set RAQIM_TEST_DATABASE");                      \
    } while (false)
