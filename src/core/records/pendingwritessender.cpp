// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pendingwritessender.h"

#include "serverconnections.h"
#include "traineedatabase.h"

#include <QMutexLocker>

PendingWritesSender::PendingWritesSender(
    const RecordsLocation &location, int intervalMs, QObject *parent)
    : QThread(parent)
    , m_location(location)
    , m_intervalMs(intervalMs)
{
}

PendingWritesSender::~PendingWritesSender()
{
    // Setting the stop flag first wakes a thread that sits in the interval's wait, so wait()
    // returns once run() has ended its pass, after the write it may be sending.
    stop();
    wait();
}

void PendingWritesSender::wake()
{
    const QMutexLocker lock(&m_mutex);
    // The flag stays set if the thread is in the middle of a pass, so the next wait is skipped
    // rather than the wake being lost.
    m_woken = true;
    m_condition.wakeAll();
}

void PendingWritesSender::stop()
{
    const QMutexLocker lock(&m_mutex);
    m_stopping = true;
    m_condition.wakeAll();
}

void PendingWritesSender::run()
{
    for (;;) {
        {
            // Kept in a block so the records are closed before the idle connections are.
            TraineeDatabase trainees(m_location);
            // Opening sends what waits, oldest first.
            if (trainees.pendingWriteCount() > 0)
                trainees.openTraineeTable();
        }
        // The server's connection is not kept through the interval.
        ServerConnections::closeIdle();
        QMutexLocker lock(&m_mutex);
        // A wake or stop that came during the pass skips the wait altogether.
        if (!m_stopping && !m_woken)
            m_condition.wait(&m_mutex, QDeadlineTimer(m_intervalMs));
        m_woken = false;
        // Checked after the wait and the flag's reset, so a stop during a pass ends the thread
        // once that pass is over.
        if (m_stopping)
            return;
    }
}
