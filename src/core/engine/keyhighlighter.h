// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keylighting.h"

#include <QString>

// Finds the key (and the Shift key) to light for the next character to type, from the key table.
class KeyHighlighter
{
public:
    static constexpr int EnterCode = 13;

    // The lighting for c, the character at some position of the line; following is the character
    // after it (empty at the line's end), which decides whether ل starts a lam-alef pair. code is
    // the code of c, or 13 to ask for the Enter key.
    static KeyLighting lightLetter(int code, const QString &c, const QString &following);
};
