// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "finger.h"

#include <QString>
#include <array>
#include <optional>

// Which finger strikes which character. The groups are the finger screens' own texts and overlap
// (the full stop, "_", "أ", the Arabic comma and the space appear twice): a character of two
// groups goes to the finger of the key that types it, the space to the first (the left thumb).
class FingerGroups
{
public:
    static constexpr int FingerCount = 10;

    // One text per finger, LeftLittle first.
    static const std::array<QString, FingerCount> &texts();

    // The finger of c, or none for a character of no group (digits 0 and 9, brackets, Latin
    // letters, the empty text).
    static std::optional<Finger> fingerFor(const QString &c);
};
