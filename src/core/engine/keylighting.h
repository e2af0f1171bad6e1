// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keytable.h"

#include <QVector>
#include <bitset>

// Which red key pictures and whether the space-bar mark a highlight shows.
struct KeyLighting
{
    std::bitset<KeyTable::KeyCount> keys;
    bool spaceBar = false;

    QVector<int> keyIndexes() const
    {
        QVector<int> indexes;
        for (int i = 0; i < KeyTable::KeyCount; ++i) {
            if (keys.test(i))
                indexes.append(i);
        }
        return indexes;
    }
};
