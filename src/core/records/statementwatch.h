// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A time limit, kept by this PC, on a step of work on a records server's connection. The server
// ends a statement of its own that runs too long (statement_timeout), but a server that no longer
// answers at all (its machine hung, a network that still takes what is sent and brings nothing
// back) ends nothing, and the client library would wait for it as long as the system keeps the
// connection open: many minutes. When the step outlasts its limit, the watch shuts the
// connection's socket, and the library returns at once with the connection lost.
//
// A connection to a file, or one whose socket cannot be found, is not watched.
class StatementWatch
{
public:
    StatementWatch(const QSqlDatabase &db, int limitMs);
    ~StatementWatch();
    StatementWatch(const StatementWatch &) = delete;
    StatementWatch &operator=(const StatementWatch &) = delete;

    // Whether the limit ran out and the connection was cut.
    bool cut() const { return m_cut; }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_over = false;
    std::atomic<bool> m_cut { false };
    std::thread m_watcher;
};
