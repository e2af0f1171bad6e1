// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weakestkeys.h"

#include "keytable.h"
#include "weakkeypractice.h"

#include <algorithm>

QVector<QChar> WeakestKeys::of(const AttemptStatistics &keys, int count)
{
    struct Weak
    {
        QChar key;
        double weakness;
    };
    QVector<Weak> weak;
    for (const QChar expected : keys.expectedCharacters()) {
        // The space bar is kept without asking KeyTable; character 13 is left out even if KeyTable
        // gives it a key.
        const bool key = expected == QLatin1Char(' ')
            || (expected != QChar(13) && KeyTable::keyIndexFor(expected) >= 0);
        if (!key)
            continue;
        const double weakness = WeakKeyPractice::weakness(expected, keys);
        // A weakness of 0 means no wrong key at all, so such characters are never listed.
        if (weakness > 0)
            weak.append({ expected, weakness });
    }
    // Stable: the characters came in their order.
    std::stable_sort(weak.begin(), weak.end(),
        [](const Weak &a, const Weak &b) { return a.weakness > b.weakness; });
    QVector<QChar> weakest;
    // Example: 2 wrong of 3 tries gives 2/4 = 0.5, 1 wrong of 1 gives 1/2 = 0.5; the tie keeps
    // character order. A count of 0 or less gives an empty list.
    for (const Weak &key : std::as_const(weak)) {
        if (weakest.size() >= count)
            break;
        weakest.append(key.key);
    }
    return weakest;
}
