// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "postgresdriver.h"

#include "postgresaddress.h"
#include "postgresresult.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <libpq-fe.h>

// Lets handle() carry the raw connection pointer in a QVariant.
Q_DECLARE_OPAQUE_POINTER(PGconn *)
Q_DECLARE_METATYPE(PGconn *)

namespace {

// A value of a connection string, quoted as the client library reads it.
QString quoted(QString value)
{
    // Backslashes are doubled before quotes are escaped, so the backslash added before a quote is
    // not doubled in turn.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// The server's notices (a table made a moment ago by another program) are no concern of the
// program's, and would only go to its standard error.
void dropNotice(void *, const char *) { }

} // namespace

QString PostgresDriver::name()
{
    // The initializer of a function-local static runs once, so the driver is registered under this
    // name on the first call only, whichever call comes first.
    static const QString registered = [] {
        const QString driverName = QStringLiteral("RAQIM_POSTGRES");
        QSqlDatabase::registerSqlDriver(driverName, new QSqlDriverCreator<PostgresDriver>);
        return driverName;
    }();
    return registered;
}

QSqlDatabase PostgresDriver::addDatabase(const PostgresAddress &address, const QString &name)
{
    // Calling name() here makes sure the driver is registered before Qt is asked for it.
    QSqlDatabase db = QSqlDatabase::addDatabase(PostgresDriver::name(), name);
    db.setHostName(address.host());
    // The port is -1 when the address names none, and open() then leaves it out.
    db.setPort(address.port());
    db.setDatabaseName(address.database());
    db.setUserName(address.user());
    db.setConnectOptions(address.connectOptions());
    return db;
}

PostgresDriver::PostgresDriver(QObject *parent)
    : QSqlDriver(parent)
{
}

PostgresDriver::~PostgresDriver()
{
    // Frees the libpq connection if it is still open.
    close();
}

// Only the features listed are reported; every other is reported absent.
bool PostgresDriver::hasFeature(DriverFeature feature) const
{
    switch (feature) {
    case Transactions:
    case QuerySize:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LowPrecisionNumbers:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

bool PostgresDriver::open(const QString &database, const QString &user, const QString &password,
    const QString &host, int port, const QString &options)
{
    // Closing first means opening again frees the connection held before.
    close();
    QStringList parts;
    if (!host.isEmpty())
        parts << QStringLiteral("host=") + quoted(host);
    if (port >= 0)
        parts << QStringLiteral("port=") + QString::number(port);
    if (!database.isEmpty())
        parts << QStringLiteral("dbname=") + quoted(database);
    if (!user.isEmpty())
        parts << QStringLiteral("user=") + quoted(user);
    if (!password.isEmpty())
        parts << QStringLiteral("password=") + quoted(password);
    // The encoding goes with the connection's start, where a pooler keeps it for this program
    // alone; the options come last and may name another.
    parts << QStringLiteral("client_encoding='UTF8'");
    if (!options.isEmpty())
        parts << QString(options).replace(QLatin1Char(';'), QLatin1Char(' '));

    m_connection = PQconnectdb(parts.join(QLatin1Char(' ')).toUtf8().constData());
    // PQconnectdb returns a connection object even when it fails, so its status decides, and the
    // failed object is still freed by close().
    if (PQstatus(m_connection) != CONNECTION_OK) {
        // The message is read before close(), because PQfinish frees the connection that holds it.
        setLastError(QSqlError(QStringLiteral("Unable to connect"),
            QString::fromUtf8(PQerrorMessage(m_connection)), QSqlError::ConnectionError));
        close();
        setOpenError(true);
        return false;
    }
    PQsetNoticeProcessor(m_connection, dropNotice, nullptr);
    setOpen(true);
    setOpenError(false);
    return true;
}

void PostgresDriver::close()
{
    if (m_connection)
        PQfinish(m_connection);
    // Cleared so a second close() or a later call finds no connection.
    m_connection = nullptr;
    setOpen(false);
}

QSqlResult *PostgresDriver::createResult() const
{
    // Each query gets a result object tied to this driver, which reaches the connection through
    // it.
    return new PostgresResult(this);
}

QVariant PostgresDriver::handle() const
{
    // A null pointer when the driver is closed.
    return QVariant::fromValue(m_connection);
}

QString PostgresDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    // An identifier already escaped is returned as it is; otherwise inner double quotes are
    // doubled, so my"t becomes "my""t".
    if (isIdentifierEscaped(identifier, TableName))
        return identifier;
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

bool PostgresDriver::run(const char *statement, const QString &what)
{
    // Without a connection it fails without setting an error.
    if (!m_connection)
        return false;
    PGresult *result = PQexec(m_connection, statement);
    // Only a command that completed counts; PQresultStatus reports a fatal error when PQexec
    // returned no result.
    const bool done = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!done) {
        setLastError(QSqlError(what, QString::fromUtf8(PQerrorMessage(m_connection)),
            QSqlError::TransactionError,
            QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE))));
    }
    // The result is freed on both paths, after its error fields have been read.
    PQclear(result);
    return done;
}

bool PostgresDriver::beginTransaction()
{
    return run("BEGIN", QStringLiteral("Could not begin transaction"));
}

bool PostgresDriver::commitTransaction()
{
    return run("COMMIT", QStringLiteral("Could not commit transaction"));
}

bool PostgresDriver::rollbackTransaction()
{
    return run("ROLLBACK", QStringLiteral("Could not roll back transaction"));
}

int PostgresDriver::socketOf(const QSqlDatabase &db)
{
    if (!db.isOpen())
        return -1;
    const auto *driver = qobject_cast<const PostgresDriver *>(db.driver());
    // -1 when the database is closed, is not on this driver, or has no connection.
    return driver && driver->m_connection ? PQsocket(driver->m_connection) : -1;
}
