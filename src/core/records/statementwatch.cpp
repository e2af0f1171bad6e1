// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "statementwatch.h"

#include "postgresdriver.h"

#include <chrono>
#include <sys/socket.h>

StatementWatch::StatementWatch(const QSqlDatabase &db, int limitMs)
{
    const int socket = PostgresDriver::socketOf(db);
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
