// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>

// The pointing-hand cursor of clickable pictures: 32 x 32 with its hot spot at the fingertip.
class HandCursor
{
public:
    static constexpr int Size = 32;
    static constexpr int HotSpotX = 12;
    static constexpr int HotSpotY = 1;

    static QCursor create(qreal devicePixelRatio);
    // Starts rendering the picture for create on a thread of its own (or reading it back from
    // the artwork kept for the next runs).
    static void renderAhead(qreal devicePixelRatio);
};
