// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fingergroups.h"

const std::array<QString, FingerGroups::FingerCount> &FingerGroups::texts()
{
    static const std::array<QString, FingerCount> groups = {
        QStringLiteral("شضئذ1!َِّ~"),
        QStringLiteral("سصءًٍْ2@"),
        QStringLiteral("يثؤُ]}3#"),
        QStringLiteral("بلفقر45$%ٌ{[أ"),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("تاعغةى76ـأ‘إ،آ&_"),
        QStringLiteral(",ون،8*÷ه"),
        QStringLiteral("./×)زمخ"),
        QStringLiteral("كطظدجح.\\=-|+_><؛:؟"),
    };
    return groups;
}

std::optional<Finger> FingerGroups::fingerFor(const QString &c)
{
    // The empty text is "contained" in every text; it must not mark the left little finger.
    if (c.isEmpty())
        return std::nullopt;
    for (int j = 0; j < FingerCount; ++j) {
        if (texts()[j].contains(c))
            return static_cast<Finger>(j + 1);
    }
    return std::nullopt;
}
