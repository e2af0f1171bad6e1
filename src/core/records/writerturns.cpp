// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "writerturns.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

WriterTurns::WriterTurns(const QString &databasePath)
    : m_path(databasePath + QStringLiteral("-turns"))
{
}

WriterTurns::~WriterTurns()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool WriterTurns::open()
{
    if (m_descriptor >= 0)
        return true;
    // Made with the trainee file's own folder's rules: 0666 less the user's mask, as the engine
    // makes its journal. A folder that cannot take it leaves the writers to the engine's waits.
    m_descriptor
        = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return m_descriptor >= 0;
}

void WriterTurns::letOthersFirst(int maxWaitMs)
{
    if (m_waiting || !open())
        return;
    QElapsedTimer clock;
    clock.start();
    // The exclusive lock is free only when nobody holds the shared one, that is, waits.
    for (int tries = 1; ::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0; ++tries) {
        if (clock.elapsed() >= maxWaitMs)
            return;
        QThread::msleep(std::min(tries, 10));
    }
    ::flock(m_descriptor, LOCK_UN);
}

void WriterTurns::waiting()
{
    if (m_waiting || !open())
        return;
    m_waiting = ::flock(m_descriptor, LOCK_SH | LOCK_NB) == 0;
}

void WriterTurns::done()
{
    if (!m_waiting)
        return;
    ::flock(m_descriptor, LOCK_UN);
    m_waiting = false;
}
