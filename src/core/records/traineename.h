// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How a typed trainee name becomes the name that is stored and the key it is found by.
class TraineeName
{
public:
    // The name a visitor's records are kept under.
    static const QString VisitorName;

    // The name without its leading and trailing spaces. Only the space character is removed:
    // tabs and other controls are part of what was typed and are kept exactly.
    static QString trimmed(const QString &name);

    // The key two names share when they differ only in letter case, in any cased script
    // (Ali and ALI, É and é). Arabic has no case and is compared exactly; nothing is normalized.
    static QString matchKey(const QString &name);

    // A name with nothing but spaces counts as no name at all.
    static bool isBlank(const QString &name);
};
