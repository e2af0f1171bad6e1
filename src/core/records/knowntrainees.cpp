// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "knowntrainees.h"

#include "privatefiles.h"
#include "traineename.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace {

std::atomic<int> connectionSerial { 0 };
constexpr int BusyTimeoutMs = 5000;
const QChar ScoreSeparator = QLatin1Char(';');

} // namespace

KnownTrainees::KnownTrainees(const QString &path, const QString &server)
    : m_path(path)
    , m_server(server)
    , m_connectionName(QStringLiteral("known-trainees-%1").arg(++connectionSerial))
{
}

KnownTrainees::~KnownTrainees()
{
    m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool KnownTrainees::open(bool create)
{
    if (m_db.isOpen())
        return true;
    if (!create && !QFileInfo::exists(m_path))
        return false;
    PrivateFiles privateFiles;
    if (create
        && (!privateFiles.makeFolder(QFileInfo(m_path).absolutePath())
            || !privateFiles.makeFile(m_path)))
        return false;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!m_db.open())
        return false;
    QSqlQuery query(m_db);
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS known_trainees ("
                                     "server TEXT NOT NULL, name_key TEXT NOT NULL, "
                                     "level INTEGER NOT NULL, scores TEXT NOT NULL, "
                                     "PRIMARY KEY (server, name_key))"));
}

bool KnownTrainees::remember(const QString &name, int level, const QStringList &scores)
{
    if (!open(true))
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO known_trainees "
                                 "(server, name_key, level, scores) VALUES (?, ?, ?, ?)"));
    query.addBindValue(m_server);
    query.addBindValue(TraineeName::matchKey(name));
    query.addBindValue(level);
    query.addBindValue(scores.join(ScoreSeparator));
    return query.exec();
}

std::optional<KnownTrainees::Known> KnownTrainees::recall(const QString &name)
{
    if (!open(false))
        return std::nullopt;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral(
        "SELECT level, scores FROM known_trainees WHERE server = ? AND name_key = ?"));
    query.addBindValue(m_server);
    query.addBindValue(TraineeName::matchKey(name));
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Known { query.value(0).toInt(),
        query.value(1).toString().split(ScoreSeparator, Qt::KeepEmptyParts) };
}
