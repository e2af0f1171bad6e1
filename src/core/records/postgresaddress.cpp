// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "postgresaddress.h"

#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {

// Parameters only the connection itself concerns, which leave the server and database the same.
const QStringList ConnectionOnly { QStringLiteral("connect_timeout"),
    QStringLiteral("application_name"), QStringLiteral("keepalives"),
    QStringLiteral("keepalives_idle"), QStringLiteral("keepalives_interval"),
    QStringLiteral("keepalives_count"), QStringLiteral("tcp_user_timeout") };

// The driver passes the options on as key='value' pairs separated by spaces, after turning every
// semicolon into a space.
QString quotedValue(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// What the parser found wrong with an address, without any of the address: its own words go on
// with the text they were given, a password too, and a character of it in brackets.
QString whatIsWrong(const QUrl &url)
{
    QString why = url.errorString()
                      .section(QLatin1String("; source was"), 0, 0)
                      .section(QLatin1String(" ("), 0, 0)
                      .trimmed();
    if (!why.isEmpty())
        why[0] = why.at(0).toLower();
    return why;
}

bool isParameterName(const QString &name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || c == QLatin1Char('_');
    });
}

const QString PasswordRefused = QStringLiteral(
    "the address must not carry a password: give it in ~/.pgpass or a service file");

// The parameters the client library knows (those of PostgreSQL 15, which Debian 12 carries, and
// of the versions after it). The library refuses any other when the program connects, and the
// program would take that for a server that is away.
const QStringList KnownParameters { QStringLiteral("host"), QStringLiteral("hostaddr"),
    QStringLiteral("port"), QStringLiteral("dbname"), QStringLiteral("user"),
    QStringLiteral("passfile"), QStringLiteral("channel_binding"),
    QStringLiteral("connect_timeout"), QStringLiteral("client_encoding"), QStringLiteral("options"),
    QStringLiteral("application_name"), QStringLiteral("fallback_application_name"),
    QStringLiteral("keepalives"), QStringLiteral("keepalives_idle"),
    QStringLiteral("keepalives_interval"), QStringLiteral("keepalives_count"),
    QStringLiteral("tcp_user_timeout"), QStringLiteral("gssencmode"), QStringLiteral("sslmode"),
    QStringLiteral("requiressl"), QStringLiteral("sslcompression"), QStringLiteral("sslcert"),
    QStringLiteral("sslkey"), QStringLiteral("sslrootcert"), QStringLiteral("sslcrl"),
    QStringLiteral("sslcrldir"), QStringLiteral("sslsni"), QStringLiteral("sslcertmode"),
    QStringLiteral("sslnegotiation"), QStringLiteral("requirepeer"), QStringLiteral("require_auth"),
    QStringLiteral("ssl_min_protocol_version"), QStringLiteral("ssl_max_protocol_version"),
    QStringLiteral("krbsrvname"), QStringLiteral("gsslib"), QStringLiteral("gssdelegation"),
    QStringLiteral("service"), QStringLiteral("target_session_attrs"),
    QStringLiteral("load_balance_hosts") };

// The parameters that take a whole number, and those that take one of a few words.
const QStringList WholeNumbers { QStringLiteral("port"), QStringLiteral("connect_timeout"),
    QStringLiteral("keepalives"), QStringLiteral("keepalives_idle"),
    QStringLiteral("keepalives_interval"), QStringLiteral("keepalives_count"),
    QStringLiteral("tcp_user_timeout") };
const QList<QPair<QString, QStringList>> Choices {
    { QStringLiteral("sslmode"),
        { QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
            QStringLiteral("require"), QStringLiteral("verify-ca"),
            QStringLiteral("verify-full") } },
    { QStringLiteral("gssencmode"),
        { QStringLiteral("disable"), QStringLiteral("prefer"), QStringLiteral("require") } },
    { QStringLiteral("channel_binding"),
        { QStringLiteral("disable"), QStringLiteral("prefer"), QStringLiteral("require") } },
    { QStringLiteral("target_session_attrs"),
        { QStringLiteral("any"), QStringLiteral("read-write"), QStringLiteral("read-only"),
            QStringLiteral("primary"), QStringLiteral("standby"),
            QStringLiteral("prefer-standby") } },
};

// What is wrong with one parameter of the address, empty when nothing is. Its value is never
// repeated: the message goes to the terminal and to the trainee's screen.
QString parameterProblem(const QString &name, const QString &value)
{
    if (!isParameterName(name))
        return QStringLiteral("a parameter's name holds a character no parameter has");
    if (name == QLatin1String("password") || name == QLatin1String("sslpassword"))
        return PasswordRefused;
    if (!KnownParameters.contains(name))
        return QStringLiteral("not a connection parameter: ") + name;
    if (value.contains(QLatin1Char(';')))
        return QStringLiteral("a parameter's value may not hold a semicolon: ") + name;
    if (WholeNumbers.contains(name)) {
        const auto isWholeNumber = [](const QString &number) {
            return !number.isEmpty() && number.size() <= 9
                && std::all_of(number.begin(), number.end(),
                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
        };
        // An address of several servers (host=a,b) gives each its port, in the same order.
        const QStringList numbers
            = name == QLatin1String("port") ? value.split(QLatin1Char(',')) : QStringList { value };
        if (!std::all_of(numbers.begin(), numbers.end(), isWholeNumber))
            return name + QStringLiteral(" takes a whole number");
    }
    for (const auto &[choice, words] : Choices) {
        if (choice == name && !words.contains(value))
            return name + QStringLiteral(" takes one of ") + words.join(QStringLiteral(", "));
    }
    return {};
}

} // namespace

bool PostgresAddress::looksLikeAddress(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

PostgresAddress PostgresAddress::parse(const QString &uri)
{
    PostgresAddress address;
    const QString text = uri.trimmed();
    if (!looksLikeAddress(text)) {
        address.m_error = QStringLiteral("a database address begins with postgresql://");
        return address;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) {
        address.m_error = QStringLiteral("not a valid address: ") + whatIsWrong(url);
        return address;
    }
    if (!url.password().isEmpty()) {
        address.m_error = PasswordRefused;
        return address;
    }
    address.m_host = url.host();
    address.m_port = url.port(-1);
    address.m_user = url.userName();
    address.m_database = url.path().mid(1);
    if (address.m_database.contains(QLatin1Char('/'))) {
        address.m_error = QStringLiteral("the address names more than one database");
        return address;
    }
    const QUrlQuery query(url);
    for (const auto &[name, value] : query.queryItems(QUrl::FullyDecoded)) {
        address.m_error = parameterProblem(name, value);
        if (!address.isValid())
            return address;
        address.m_parameters.append({ name, value });
    }
    return address;
}

QString PostgresAddress::connectOptions() const
{
    QList<QPair<QString, QString>> options = m_parameters;
    const auto unless = [&](const QString &name, const QString &value) {
        const bool given = std::any_of(options.begin(), options.end(),
            [&](const QPair<QString, QString> &option) { return option.first == name; });
        if (!given)
            options.append({ name, value });
    };
    unless(QStringLiteral("connect_timeout"), QString::number(DefaultConnectTimeoutSeconds));
    unless(QStringLiteral("application_name"), QStringLiteral("raqim"));
    // A network that goes away without a word (a cable pulled, a switch turned off) ends the
    // connection within seconds instead of the system's quarter of an hour, so that the score
    // of the moment is kept on the PC instead of the trainee waiting.
    unless(QStringLiteral("keepalives_idle"), QStringLiteral("10"));
    unless(QStringLiteral("keepalives_interval"), QStringLiteral("5"));
    unless(QStringLiteral("keepalives_count"), QStringLiteral("2"));
    unless(QStringLiteral("tcp_user_timeout"), QStringLiteral("10000"));
    QStringList pairs;
    for (const auto &[name, value] : options)
        pairs << name + QLatin1Char('=') + quotedValue(value);
    return pairs.join(QLatin1Char(';'));
}

QString PostgresAddress::displayName() const
{
    QString name;
    if (!m_user.isEmpty())
        name += m_user + QLatin1Char('@');
    name += m_host.isEmpty() ? QStringLiteral("localhost") : m_host;
    if (m_port >= 0)
        name += QLatin1Char(':') + QString::number(m_port);
    if (!m_database.isEmpty())
        name += QLatin1Char('/') + m_database;
    return name;
}

QString PostgresAddress::identity() const
{
    QStringList parameters;
    for (const auto &[name, value] : m_parameters) {
        if (!ConnectionOnly.contains(name))
            parameters << name + QLatin1Char('=') + value;
    }
    parameters.sort();
    QString identity = m_user + QLatin1Char('@') + m_host + QLatin1Char(':')
        + QString::number(m_port) + QLatin1Char('/') + m_database;
    if (!parameters.isEmpty())
        identity += QLatin1Char('?') + parameters.join(QLatin1Char('&'));
    return identity;
}
