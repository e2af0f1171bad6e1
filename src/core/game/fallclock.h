// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Turns the time that has passed into the game's fall ticks. The game screen draws once a frame of
// the display rather than once a tick (the last stage asks for a tick every millisecond, far more
// often than any display shows a picture): at each frame the words move by as many ticks as the
// stage's fall interval fits into the time since the ticks last counted, and what is left over
// counts towards the next frame, so the fall speed is the stage's whatever the frame rate.
class FallClock
{
public:
    // The most time one call turns into ticks. A program that stood still longer (a machine that
    // slept, a debugger) lets the words stand still too, as a late timer would, rather than drop
    // them all at once.
    static constexpr qint64 LongestCatchUpMs = 100;

    // Counts from now: the time before, such as a message over the game, moves no word.
    void restart(qint64 nowMs);

    // The ticks due at nowMs, for a fall every intervalMs; they count as taken.
    int ticksDue(qint64 nowMs, int intervalMs);

private:
    qint64 m_countedTo = 0;
};
