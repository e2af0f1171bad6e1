// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Resolves a path written with "/" or "\" one component at a time against the real directory
// entries, without regard to letter case, as the program's files were always named.
class CaseInsensitivePath
{
public:
    struct Result
    {
        // The real path when every component exists; otherwise the components found so far
        // followed by the rest as written, so that messages name what was looked for.
        QString path;
        bool exists = false;
    };

    // A relative path is taken relative to baseFolder.
    static Result resolve(const QString &path, const QString &baseFolder);

    // The entry of folder whose name matches name without regard to case (an exact match wins),
    // or an empty string.
    static QString findEntry(const QString &folder, const QString &name);
};
