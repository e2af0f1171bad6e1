// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Where a school's records server is, as a libpq connection URI gives it:
// postgresql://[user@][host][:port][/database][?name=value&...]. The parameters (sslmode,
// service, options, connect_timeout, …) go to the client library as they are.
//
// A password is never taken from the address: the address is kept in a settings file and shows
// in the list of processes. It comes from the client library's own means (~/.pgpass, a service
// file), and an address that carries one is refused.
class PostgresAddress
{
public:
    // How long the program waits for a server to answer a connection, in seconds, unless the
    // address says otherwise: long enough for a busy lab network, short enough that a trainee
    // signing in while the server is down is told so at once.
    static constexpr int DefaultConnectTimeoutSeconds = 5;

    static PostgresAddress parse(const QString &uri);
    // Whether text is meant as a server's address rather than a folder.
    static bool looksLikeAddress(const QString &text);

    bool isValid() const { return m_error.isEmpty(); }
    // Why the address was refused, in English, for the command line, the log and the trainee's
    // screen. It repeats nothing of the address but a parameter's name, so that a password
    // written into it, even one the address is too malformed to show where, is not shown. A
    // parameter the client library does not know, or a value it would not take, is refused here
    // as the setting it is, rather than taken later for a server that does not answer.
    QString error() const { return m_error; }

    QString host() const { return m_host; }
    int port() const { return m_port; }
    QString database() const { return m_database; }
    QString user() const { return m_user; }

    // The parameters as QSqlDatabase::setConnectOptions takes them for the PostgreSQL driver,
    // with the program's time limits where the address names none.
    QString connectOptions() const;
    // user@host:port/database, for messages.
    QString displayName() const;
    // The same server and database however the address was spelled, to keep the writes that
    // wait for a server apart from those that wait for another.
    QString identity() const;

private:
    QString m_host;
    int m_port = -1;
    QString m_database;
    QString m_user;
    QList<QPair<QString, QString>> m_parameters;
    QString m_error;
};
