// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programlayout.h"

#include "caseinsensitivepath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString ConfigFileName = QStringLiteral("main.ini");

// With the trailing "/" in place, callers can append a file name straight to a folder.
QString withSeparator(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool holdsConfig(const QString &folder)
{
    // The file is matched without regard to case, so a folder holding "MAIN.INI" counts as well.
    return !CaseInsensitivePath::findEntry(withSeparator(folder), ConfigFileName).isEmpty();
}

} // namespace

ProgramLayout ProgramLayout::find(const QString &programFolder)
{
    ProgramLayout layout;
    layout.dataFolder = withSeparator(programFolder);
    // The program's own folder wins when it holds the configuration. Otherwise share/raqim beside
    // the program folder's parent is tried, so "/usr/bin" leads to "/usr/share/raqim". If neither
    // folder holds it, the program folder is kept and installed stays false.
    if (holdsConfig(programFolder))
        return layout;
    const QString installedData
        = QDir::cleanPath(programFolder + QStringLiteral("/../share/raqim"));
    if (holdsConfig(installedData)) {
        layout.dataFolder = withSeparator(installedData);
        layout.installed = true;
    }
    return layout;
}

QString ProgramLayout::recordsFolder() const
{
    // An installed data folder belongs to the package, even where the user could write to it.
    if (!installed && QFileInfo(dataFolder).isWritable())
        return dataFolder;
    // This is the raqim folder under the user's generic data location, with a trailing "/".
    return userRecordsFolder();
}

QString ProgramLayout::userRecordsFolder()
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/raqim"));
}
