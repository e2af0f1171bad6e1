// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordslocation.h"

#include "programlayout.h"

#include <QDir>

const QString RecordsLocation::QueueFileName = QStringLiteral("queue.db");

// m_private compares cleaned paths, so a trailing slash or a ".." step makes no difference. Any
// other folder, or one differing in letter case, leaves it false.
RecordsLocation RecordsLocation::inFolder(const QString &folder)
{
    RecordsLocation location;
    location.m_folder = folder;
    location.m_private
        = QDir::cleanPath(folder) == QDir::cleanPath(ProgramLayout::userRecordsFolder());
    return location;
}

// A server's location keeps no folder and is never private; only its queue path uses a folder.
RecordsLocation RecordsLocation::onServer(const QString &address, const QString &queueFolder)
{
    RecordsLocation location;
    location.m_server = true;
    location.m_address = PostgresAddress::parse(address);
    const QString folder = queueFolder.isEmpty() ? ProgramLayout::userRecordsFolder() : queueFolder;
    location.m_queuePath = QDir(folder).filePath(QueueFileName);
    return location;
}

// An empty serverAddress chooses the file. A server chosen here always queues in the user's
// records folder.
RecordsLocation RecordsLocation::chosen(const QString &folder, const QString &serverAddress)
{
    return serverAddress.isEmpty() ? inFolder(folder) : onServer(serverAddress);
}

RecordsLocation RecordsLocation::withPassword(const QString &password) const
{
    RecordsLocation location = *this;
    location.m_password = password;
    return location;
}
