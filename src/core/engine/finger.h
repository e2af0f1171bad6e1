// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The ten fingers in the order they lie on the screen, left to right. The value of a finger is
// the number of its dot on the drawn hands, 1 to 10.
enum class Finger {
    LeftLittle = 1,
    LeftRing,
    LeftMiddle,
    LeftIndex,
    LeftThumb,
    RightThumb,
    RightIndex,
    RightMiddle,
    RightRing,
    RightLittle,
};
