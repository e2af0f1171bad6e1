// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caseinsensitivepath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString CaseInsensitivePath::findEntry(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // Trying the exact name first costs one existence check instead of a folder listing, and it
    // makes an exact match win over an entry that differs only in case.
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    // Hidden and system entries are listed too, so that a name beginning with a dot can still be
    // matched. When several entries match, the first one in the listing's order is returned.
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

CaseInsensitivePath::Result CaseInsensitivePath::resolve(
    const QString &path, const QString &baseFolder)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const bool absolute = path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'));
    QString current = absolute ? QStringLiteral("/") : QDir::cleanPath(baseFolder);
    // Once a component is not found, exists stays false: no later folder is listed, and the
    // remaining components are appended as written.
    bool exists = QFileInfo::exists(current);

    // The path is built up in place: a path from a configuration file may be megabytes long,
    // and copying it for every component would take minutes.
    const QStringList components = path.split(separators, Qt::SkipEmptyParts);
    for (const QString &component : components) {
        if (component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
            // With no slash left, or with a path that already ends in "..", the ".." is kept
            // through cleanPath. Otherwise the last component is cut off: "/a/b" becomes "/a", and
            // "/a" becomes "/" because a slash at index 0 keeps the root.
            if (slash < 0 || QStringView(current).mid(slash + 1) == u"..")
                current = QDir::cleanPath(current + QStringLiteral("/.."));
            else
                current.truncate(slash == 0 ? 1 : slash);
            continue;
        }
        QString entry;
        if (exists) {
            entry = findEntry(current, component);
            exists = !entry.isEmpty();
        }
        // The root "/" already ends with a separator, so no "//" is formed.
        if (!current.endsWith(QLatin1Char('/')))
            current += QLatin1Char('/');
        current += exists ? entry : component;
    }
    return { current, exists };
}
