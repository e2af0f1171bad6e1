// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineename.h"

const QString TraineeName::VisitorName = QStringLiteral("unknown user");

// Walks two indices inward past spaces only, so an empty or all-space name ends with first equal
// to last and gives an empty string; for "  Ali " the indices stop at 2 and 5, giving "Ali".
QString TraineeName::trimmed(const QString &name)
{
    const QChar space(QLatin1Char(' '));
    qsizetype first = 0;
    qsizetype last = name.size();
    while (first < last && name.at(first) == space)
        ++first;
    while (last > first && name.at(last - 1) == space)
        --last;
    return name.mid(first, last - first);
}

QString TraineeName::matchKey(const QString &name)
{
    // Trimming comes before folding, so "  ALI" and "ali" share the key "ali".
    return trimmed(name).toCaseFolded();
}

bool TraineeName::isBlank(const QString &name)
{
    return trimmed(name).isEmpty();
}
