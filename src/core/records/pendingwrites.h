// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>

// The writes for a records server that could not be made when they were due (the network or the
// server was down), kept on this PC in a small SQLite file of the user's until the server takes
// them. They are handed back in the order they were made. Each carries the key by which the
// server recognises it once applied, so that a write whose answer was lost on the way back is
// not applied a second time when it is sent again.
//
// The file holds the writes of every server the user's programs were pointed at, each kept for
// its own server. Every change is a transaction of its own, on disk when the call returns.
class PendingWrites
{
public:
    struct Write
    {
        QString key;
        // What the write does ("score"), and what it needs to do it.
        QString kind;
        QVariantMap values;
    };

    // path is the queue file, made on the first add; server tells one server from another.
    PendingWrites(const QString &path, const QString &server);
    ~PendingWrites();
    PendingWrites(const PendingWrites &) = delete;
    PendingWrites &operator=(const PendingWrites &) = delete;

    // Keeps the write behind those already waiting for the server.
    bool add(const Write &write);
    // The first write waiting for the server; found is false when none waits. Writes set aside
    // wait no more, and are not handed back.
    bool first(Write *write, bool *found);
    // Keeps the write on this PC, out of the way of those behind it: the server refused it for a
    // reason that will not pass by itself (a table it lacks, a name it cannot hold). why is the
    // server's word, for whoever looks into the file.
    bool setAside(const QString &key, const QString &why);
    // How many writes for the server were set aside: 0 when there is no queue file, -1 when it
    // cannot be read.
    int setAsideCount();
    // Puts the writes set aside back in their places in the queue, for a server that may have
    // been put right since (raqim --init-database).
    bool takeBackSetAside();
    // Forgets the write once the server has it; a write already forgotten is no failure.
    bool remove(const QString &key);
    // How many writes wait for the server: 0 when there is no queue file, -1 when it cannot be
    // read.
    int count();

    QString path() const { return m_path; }
    // What went wrong last, in English, for the log.
    QString errorText() const { return m_error; }

    // The queue's file, opened (made first when create), for what is kept beside the queue
    // (KnownTrainees); none when it cannot be opened, or is not there and create is false.
    QSqlDatabase *file(bool create);

private:
    bool open(bool create);
    bool addSetAsideColumn(QSqlQuery &query);
    int countWhere(const QString &condition);
    bool failed(const QString &what, const QString &why);

    QString m_path;
    QString m_server;
    QString m_connectionName;
    QSqlDatabase m_db;
    QString m_error;
};
