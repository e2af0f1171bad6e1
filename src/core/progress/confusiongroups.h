// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"

#include <QStringList>
#include <QVector>

// The confusions of a trainee sorted by why they happen. Arabic letters come in families that
// differ only by dots or a hamza (ة and ه, ب ت ث ن ي …): a key typed for another of its family
// is a confusion of shapes. Otherwise a key typed for its neighbour on the keyboard is a slip of
// the finger; anything else is neither.
class ConfusionGroups
{
public:
    enum class Kind { Family, NeighbouringKeys, Other };

    struct Group
    {
        Kind kind = Kind::Other;
        // The family's letters, for a family.
        QString letters;
        // Most frequent first.
        QVector<AttemptStatistics::Count> confusions;
        int total = 0;
    };

    // The letter families, each a string of its letters. ي belongs to two: with ى it is a
    // matter of the final dots, among ب ت ث ن of the dots below and above the tooth.
    static const QStringList &families();

    // The first family that holds both characters, as an index into families(); -1 for none.
    static int familyOf(QChar expected, QChar typed);

    // Whether the two characters lie on the same key or on keys that touch, sideways or on the
    // row above or below.
    static bool neighbouringKeys(QChar a, QChar b);

    // The confusions grouped: the families and the neighbouring keys, the group with most
    // confusions first (ties in the families' order, neighbouring keys after them), then the
    // rest. Each confusion goes to one group; empty groups are left out.
    static QVector<Group> group(const QVector<AttemptStatistics::Count> &confusions);
};
