// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "writerturns.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

WriterTurns::WriterTurns(const QString &databasePath)
    : m_databasePath(databasePath)
    , m_path(databasePath + QStringLiteral("-turns"))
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
    // Made with the trainee file's own mode, as the engine makes its journal: whoever may write
    // the records takes turns, and nobody else sees who writes when. A folder that cannot take
    // it leaves the writers to the engine's waits.
    struct stat records
    {
    };
    const mode_t mode = ::stat(QFile::encodeName(m_databasePath).constData(), &records) == 0
        ? records.st_mode & 0666
        : 0600;
    const QByteArray path = QFile::encodeName(m_path);
    m_descriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, mode);
    if (m_descriptor < 0)
        return false;
    // The user's mask, or the records' mode changed since the file was made, would keep a group
    // the records are shared with out of the turns. Only the file's owner may change it.
    struct stat turns
    {
    };
    if (::fstat(m_descriptor, &turns) == 0 && turns.st_uid == ::geteuid()
        && (turns.st_mode & 0777) != mode && ::fchmod(m_descriptor, mode) != 0)
        qWarning("raqim: cannot give %s the mode of the records", path.constData());
    return true;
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
