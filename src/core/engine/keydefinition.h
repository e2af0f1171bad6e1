// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

// One key of the Arabic (101) keyboard picture, as the typing screens light it.
struct KeyDefinition
{
    enum class Kind { Character, Enter, RightShift, LeftShift };
    enum class ShiftSide { None, Left, Right };

    int index = -1;
    Kind kind = Kind::Character;
    // Design position of the key picture on the lesson screen, in twips.
    QRect twips;
    // The characters the key picture stands for; empty where the key types a lam-alef pair.
    QString unshifted;
    QString shifted;
    ShiftSide side = ShiftSide::None;
    // The X keycode (evdev code + 8) of the physical key in the US position.
    int xKeycode = 0;

    bool isCharacterKey() const { return kind == Kind::Character; }
};

// A lam-alef pair: two characters typed by one key, with or without Shift.
struct LigatureKey
{
    QString pair;
    int keyIndex;
    bool withShift;
};
