// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <functional>

// What the falling-words game carries from one game to the next within a run of the program:
// its source of random draws and the drop timer's counter, which the game overwrites with the
// index of each word it drops and never resets. The program makes one run, seeded from the
// clock, so that pupils do not all see the same words in the same order; tests make their own
// with a fixed seed or with scripted draws.
class FallingWordsRun
{
public:
    // A uniform draw in [0, 1).
    using Draw = std::function<double()>;

    explicit FallingWordsRun(quint32 seed);
    explicit FallingWordsRun(Draw draw);

    // A seed that differs from one start of the program to the next.
    static quint32 clockSeed();

    double draw() { return m_draw(); }

    int dropCounter = 0;

private:
    Draw m_draw;
};
