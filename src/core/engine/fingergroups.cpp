// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fingergroups.h"

#include "keytable.h"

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
    std::optional<Finger> first;
    int groups = 0;
    for (int j = 0; j < FingerCount; ++j) {
        if (texts()[j].contains(c)) {
            if (!first)
                first = static_cast<Finger>(j + 1);
            ++groups;
        }
    }
    if (groups < 2 || c.size() != 1)
        return first;
    // A character of two groups is struck by the finger of the key that types it: the group that
    // also holds that key's own character ("أ" with "ا", "،" with "ن"), or else the first.
    const int key = KeyTable::keyIndexFor(c.at(0));
    const QString own = key >= 0 ? KeyTable::key(key).unshifted : QString();
    if (own.isEmpty() || own == c)
        return first;
    for (int j = 0; j < FingerCount; ++j) {
        if (texts()[j].contains(c) && texts()[j].contains(own))
            return static_cast<Finger>(j + 1);
    }
    return first;
}
