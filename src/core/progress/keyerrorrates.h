// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"
#include "keytable.h"

#include <array>
#include <optional>

// How often each key of the keyboard went wrong: the counts of the characters on its picture,
// shifted and unshifted, added together, and the space bar's apart. A key's error rate is its
// wrong keys over every time it was asked for.
class KeyErrorRates
{
public:
    struct Rate
    {
        int tries = 0;
        int errors = 0;
        // None for a key never asked for.
        std::optional<double> rate() const
        {
            return tries == 0 ? std::nullopt : std::optional<double>(double(errors) / tries);
        }
    };

    explicit KeyErrorRates(const AttemptStatistics &keys);

    const Rate &key(int index) const { return m_keys.at(size_t(index)); }
    const Rate &spaceBar() const { return m_spaceBar; }

private:
    std::array<Rate, KeyTable::KeyCount> m_keys {};
    Rate m_spaceBar;
};
