// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordslocation.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Sends, in the background, what this PC kept for the records server while it was away: at the
// start of the run (a queue a run left behind) and then every interval, as long as anything
// waits. A connection to a server that does not answer takes seconds, so it is tried on a
// thread of its own and never holds up the screens. Nothing is sent while nothing waits, so the
// PCs of a lab do not call on the server for nothing.
class PendingWritesSender : public QThread
{
public:
    static constexpr int DefaultIntervalMs = 30000;

    explicit PendingWritesSender(const RecordsLocation &location,
        int intervalMs = DefaultIntervalMs, QObject *parent = nullptr);
    // Stops the thread, after the write it may be sending.
    ~PendingWritesSender() override;

    // Sends at once instead of at the end of the interval.
    void wake();
    void stop();

protected:
    void run() override;

private:
    RecordsLocation m_location;
    int m_intervalMs;
    QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_stopping = false;
    bool m_woken = false;
};
