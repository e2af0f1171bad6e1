// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "checks.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The user's and the machine's raqim.conf in a temporary folder of the test's own, where the
// program's settings are looked for once pointTheProgramHere() has run (before any settings are
// read: where they are looked for is fixed at the first look).
class SettingsFiles
{
public:
    QString userFolder() const { return m_folder.filePath(QStringLiteral("user")); }
    QString machineFolder() const { return m_folder.filePath(QStringLiteral("machine")); }
    QString userFile() const { return userFolder() + QStringLiteral("/raqim/raqim.conf"); }
    QString machineFile() const { return machineFolder() + QStringLiteral("/raqim/raqim.conf"); }

    void pointTheProgramHere() const
    {
        qputenv("XDG_CONFIG_HOME", userFolder().toUtf8());
        qputenv("XDG_CONFIG_DIRS", machineFolder().toUtf8());
    }

    // Replaces a file with text; empty text removes it.
    static bool write(const QString &path, const QByteArray &text)
    {
        QFile::remove(path);
        if (text.isEmpty())
            return true;
        CHECK_VERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        CHECK_VERIFY(file.open(QIODevice::WriteOnly));
        CHECK_COMPARE(file.write(text), qint64(text.size()));
        // Written out now, not at closing, which would stamp the file again.
        CHECK_VERIFY(file.flush());
        // The settings are read again when the file is no longer the one read before; a file
        // written within the same second and of the same size would pass for it.
        static int serial = 0;
        CHECK_VERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-100 * ++serial),
            QFileDevice::FileModificationTime));
        return true;
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_folder;
};
