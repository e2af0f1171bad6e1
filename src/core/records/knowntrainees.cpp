// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "knowntrainees.h"

#include "traineename.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Scores are kept in one text column joined by this character. recall splits with empty parts kept
// so that an untaken test keeps its place: {"12", "", "9"} is stored as "12;;9" and read back as
// three entries.
const QChar ScoreSeparator = QLatin1Char(';');

} // namespace

KnownTrainees::KnownTrainees(const QString &path, const QString &server)
    : m_queue(path, server)
    , m_server(server)
{
}

// Uses the queue's own connection and file, so this table sits beside pending_writes. Returns null
// when create is false and the file does not exist yet, or when the table cannot be made.
QSqlDatabase *KnownTrainees::open(bool create)
{
    QSqlDatabase *db = m_queue.file(create);
    if (!db)
        return nullptr;
    QSqlQuery query(*db);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS known_trainees ("
                                   "server TEXT NOT NULL, name_key TEXT NOT NULL, "
                                   "level INTEGER NOT NULL, scores TEXT NOT NULL, "
                                   "PRIMARY KEY (server, name_key))")))
        return nullptr;
    return db;
}

bool KnownTrainees::remember(const QString &name, int level, const QStringList &scores)
{
    // remember may make the queue's file and folder, since a first sign-in on this PC has nothing
    // to write into yet.
    QSqlDatabase *db = open(true);
    if (!db)
        return false;
    QSqlQuery query(*db);
    // The primary key is (server, name_key), so a later sign-in replaces the row. That leaves one
    // row per trainee for each server.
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
    // Reading never makes the file: with no file, no trainee is known.
    QSqlDatabase *db = open(false);
    if (!db)
        return std::nullopt;
    QSqlQuery query(*db);
    query.prepare(QStringLiteral(
        "SELECT level, scores FROM known_trainees WHERE server = ? AND name_key = ?"));
    query.addBindValue(m_server);
    query.addBindValue(TraineeName::matchKey(name));
    // A failed query and a missing row both give none, so the caller cannot tell them apart.
    if (!query.exec() || !query.next())
        return std::nullopt;
    return Known { query.value(0).toInt(),
        query.value(1).toString().split(ScoreSeparator, Qt::KeepEmptyParts) };
}
