// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>

class PostgresAddress;
struct pg_conn;

// The program's own driver for a PostgreSQL records server, on the client library (libpq).
//
// Qt's driver prepares a statement as a named statement on the server (PREPARE, EXECUTE with the
// values written into the SQL, DEALLOCATE: three round trips), and a named statement outlives the
// transaction that made it. Behind a pooler in transaction pooling (PgBouncer) the next
// transaction runs on another server connection: the name is missing there, or already taken by
// another program's statement, which then runs with this program's values. This driver sends
// every statement as the protocol's unnamed statement with its values bound as parameters, in one
// round trip (PQexecParams), so nothing is left on the server's connection when a transaction
// ends, and no value is ever written into the SQL.
//
// It sets nothing for the session either: a session's settings would stay on a pooled server
// connection for the next program. What a transaction needs it sets for itself (SET LOCAL), and
// the server's notices are dropped here rather than silenced by a setting.
class PostgresDriver : public QSqlDriver
{
    Q_OBJECT
public:
    // The name under which QSqlDatabase knows the driver; registers it on the first call.
    static QString name();
    // A connection named name to the server at address (its host, port, database, user and
    // parameters), not yet open; the password goes to open() alone.
    static QSqlDatabase addDatabase(const PostgresAddress &address, const QString &name);

    explicit PostgresDriver(QObject *parent = nullptr);
    ~PostgresDriver() override;

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString &database, const QString &user, const QString &password,
        const QString &host, int port, const QString &options) override;
    void close() override;
    QSqlResult *createResult() const override;
    // The client library's connection, as PGconn*.
    QVariant handle() const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;

    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    pg_conn *connection() const { return m_connection; }
    // The socket of db's connection when db is open on this driver; -1 otherwise.
    static int socketOf(const QSqlDatabase &db);

private:
    bool run(const char *statement, const QString &what);

    pg_conn *m_connection = nullptr;
};
