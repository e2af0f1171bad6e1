// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverconnections.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

struct IdleConnection
{
    QString name;
    QElapsedTimer idle;
};

// A thread's idle connections by session, closed when the thread ends during the run (an
// export's thread); the end of the process closes those of the main thread.
struct IdleConnections
{
    ~IdleConnections()
    {
        if (!QCoreApplication::instance())
            return;
        for (const QList<IdleConnection> &connections : std::as_const(bySession)) {
            for (const IdleConnection &connection : connections)
                QSqlDatabase::removeDatabase(connection.name);
        }
    }

    QHash<QString, QList<IdleConnection>> bySession;
    // What the thread's timers for closing them belong to.
    std::unique_ptr<QObject> timers;
};

IdleConnections &idle()
{
    thread_local IdleConnections connections;
    return connections;
}

} // namespace

QString ServerConnections::take(const QString &session)
{
    closeIdle(IdleLimitMs);
    QList<IdleConnection> &connections = idle().bySession[session];
    return connections.isEmpty() ? QString() : connections.takeLast().name;
}

void ServerConnections::giveBack(const QString &session, const QString &connectionName)
{
    IdleConnection connection { connectionName, {} };
    connection.idle.start();
    IdleConnections &connections = idle();
    connections.bySession[session].append(connection);
    // Only a thread that runs an event loop has its timers fire: the window's thread.
    if (!QCoreApplication::instance() || !QThread::currentThread()->eventDispatcher())
        return;
    if (!connections.timers)
        connections.timers = std::make_unique<QObject>();
    QTimer::singleShot(IdleLimitMs, connections.timers.get(), [] { closeIdle(IdleLimitMs); });
}

void ServerConnections::closeIdle(int idleMs)
{
    for (QList<IdleConnection> &connections : idle().bySession) {
        for (auto it = connections.begin(); it != connections.end();) {
            if (it->idle.elapsed() >= idleMs) {
                QSqlDatabase::removeDatabase(it->name);
                it = connections.erase(it);
            } else {
                ++it;
            }
        }
    }
}

int ServerConnections::idleCount()
{
    int count = 0;
    for (const QList<IdleConnection> &connections : std::as_const(idle().bySession))
        count += int(connections.size());
    return count;
}
