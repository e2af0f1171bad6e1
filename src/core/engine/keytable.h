// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keydefinition.h"

#include <QVector>

// The fifty keys of the Arabic (101) keyboard: the one table that the keyboard drawing, the key
// highlighting, the physical-key translation and the tests all read.
class KeyTable
{
public:
    static constexpr int KeyCount = 50;
    static constexpr int EnterIndex = 19;
    static constexpr int RightShiftIndex = 34;
    static constexpr int LeftShiftIndex = 45;

    static const QVector<KeyDefinition> &keys();
    static const KeyDefinition &key(int index);

    // The lam-alef pairs, in the order the highlighter tries them.
    static const QVector<LigatureKey> &ligatures();

    // The key at a physical X keycode, or nullptr for keys outside the table.
    static const KeyDefinition *keyForXKeycode(int xKeycode);

    // What the key types on the Arabic layout: its character, or its lam-alef pair.
    static QString typedText(const KeyDefinition &key, bool shift);

    // Whether some key of the keyboard types c, alone or as half of a lam-alef pair. The space
    // bar and Enter, which the pictures do not hold as characters, type theirs too.
    static bool typesCharacter(QChar c);

    // The key whose picture holds c, unshifted or shifted; Enter (13) is the Enter key. -1 for
    // characters no picture holds: the space (the space bar is not in the table), and the
    // halves of the lam-alef pairs are found on their own keys.
    static int keyIndexFor(QChar c);

    // The Shift picture a shifted character of this key lights.
    static int shiftKeyIndex(KeyDefinition::ShiftSide side);
};
