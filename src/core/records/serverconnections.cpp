// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverconnections.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

namespace {

// A thread's idle connections by session, closed when the thread ends during the run (an
// export's thread); the end of the process closes those of the main thread.
struct IdleConnections
{
    ~IdleConnections()
    {
        if (!QCoreApplication::instance())
            return;
        for (const QStringList &names : std::as_const(bySession)) {
            for (const QString &name : names)
                QSqlDatabase::removeDatabase(name);
        }
    }

    QHash<QString, QStringList> bySession;
};

IdleConnections &idle()
{
    thread_local IdleConnections connections;
    return connections;
}

} // namespace

QString ServerConnections::take(const QString &session)
{
    QStringList &names = idle().bySession[session];
    return names.isEmpty() ? QString() : names.takeLast();
}

void ServerConnections::giveBack(const QString &session, const QString &connectionName)
{
    idle().bySession[session].append(connectionName);
}
