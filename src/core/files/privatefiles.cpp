// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "privatefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr QFileDevice::Permissions OwnerOnlyFolder = QFileDevice::ReadOwner
    | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
    | QFileDevice::WriteUser | QFileDevice::ExeUser;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser;
constexpr QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
    | QFileDevice::ExeOther;

} // namespace

bool PrivateFiles::failed(const QString &what, const QString &path)
{
    m_error = QStringLiteral("cannot %1 %2").arg(what, QDir::toNativeSeparators(path));
    return false;
}

bool PrivateFiles::makeFolder(const QString &folder)
{
    m_error.clear();
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QFileInfo info(path);
    if (info.isDir()) {
        if ((info.permissions() & Others) == 0)
            return true;
        if (!QFile::setPermissions(path, info.permissions() & ~Others))
            return failed(QStringLiteral("close to other users the folder"), path);
        return true;
    }
    const QString parent = info.path();
    if (parent != path && !QFileInfo(parent).isDir() && !makeFolder(parent))
        return false;
    // Another program of the user's may have made it a moment ago.
    if (!QDir().mkdir(path, OwnerOnlyFolder) && !QFileInfo(path).isDir())
        return failed(QStringLiteral("make the folder"), path);
    return true;
}

bool PrivateFiles::makeFile(const QString &path)
{
    m_error.clear();
    if (QFileInfo::exists(path))
        return true;
    QFile file(path);
    // Another program of the user's may have made it a moment ago: its file is left to it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFile)
        && !QFileInfo::exists(path))
        return failed(QStringLiteral("make the file"), path);
    return true;
}

bool PrivateFiles::openForOwner(QSaveFile &file, QIODevice::OpenMode mode)
{
    // QSaveFile gives its new file the mode of the one it replaces, and the system's default
    // when there is none.
    const bool isNew = !QFileInfo::exists(file.fileName());
    if (!file.open(mode))
        return false;
    if (isNew && !file.setPermissions(OwnerOnlyFile)) {
        file.cancelWriting();
        return false;
    }
    return true;
}
