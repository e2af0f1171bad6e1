// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pendingwrites.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// What this PC last knew of the trainees who signed in on it against a records server: their
// level and their fourteen scores, as the server gave them at sign-in and as the results this
// PC queued since would make them. When the server is full or away at sign-in, the trainee goes
// on under their own name from here; the server's rules still decide once it answers.
//
// Kept beside the queue of writes, in the same file, for the PC's user alone.
class KnownTrainees
{
public:
    struct Known
    {
        int level = 1;
        QStringList scores;
    };

    // path is the queue's file, server the server's identity (PostgresAddress::identity()).
    KnownTrainees(const QString &path, const QString &server);

    // Remembers the trainee's level and scores (text, empty where a test was never taken).
    bool remember(const QString &name, int level, const QStringList &scores);
    // What was last remembered of the trainee; none for a name this PC has never seen.
    std::optional<Known> recall(const QString &name);

private:
    QSqlDatabase *open(bool create);

    PendingWrites m_queue;
    QString m_server;
};
