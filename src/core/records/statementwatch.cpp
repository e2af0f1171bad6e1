// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statementwatch.h"

#include <QSqlDriver>
#include <QVariant>
#include <chrono>
#include <dlfcn.h>
#include <sys/socket.h>

namespace {

using SocketOf = int (*)(const void *);

// The client library's function that gives a connection's socket. The driver's plugin loaded the
// library for itself alone, so it is looked up in the library, which is not loaded again.
SocketOf socketFunction()
{
    void *library = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    const auto function = reinterpret_cast<SocketOf>(dlsym(library, "PQsocket"));
    // The driver's own reference keeps the library loaded.
    dlclose(library);
    return function;
}

// The socket of a PostgreSQL connection, from the client library the driver has loaded; -1 for
// any other connection.
int serverSocket(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return -1;
    const QVariant handle = db.driver()->handle();
    // The client library's connection, under its struct's name or its typedef's.
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return -1;
    void *connection = *static_cast<void *const *>(handle.constData());
    static const SocketOf socketOf = socketFunction();
    return socketOf && connection ? socketOf(connection) : -1;
}

} // namespace

StatementWatch::StatementWatch(const QSqlDatabase &db, int limitMs)
{
    const int socket = serverSocket(db);
    if (socket < 0 || limitMs <= 0)
        return;
    m_watcher = std::thread([this, socket, limitMs] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_ended.wait_for(lock, std::chrono::milliseconds(limitMs), [this] { return m_over; }))
            return;
        m_cut = true;
        // The socket stays the library's to close; shut, it wakes the wait on it.
        ::shutdown(socket, SHUT_RDWR);
    });
}

StatementWatch::~StatementWatch()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_over = true;
    }
    m_ended.notify_all();
    if (m_watcher.joinable())
        m_watcher.join();
}
