// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyerrorrates.h"

KeyErrorRates::KeyErrorRates(const AttemptStatistics &keys)
{
    // Each character's counts go to its key, so the shifted and unshifted characters of one key
    // add up in one rate.
    for (const QChar expected : keys.expectedCharacters()) {
        Rate *rate = nullptr;
        if (expected == QLatin1Char(' ')) {
            rate = &m_spaceBar;
        } else {
            const int index = KeyTable::keyIndexFor(expected);
            // A character KeyTable places on no key is left out of every rate.
            if (index < 0)
                continue;
            rate = &m_keys[size_t(index)];
        }
        rate->tries += keys.tries(expected);
        rate->errors += keys.wrong(expected);
    }
}
