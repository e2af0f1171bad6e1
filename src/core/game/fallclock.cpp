// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fallclock.h"

#include <algorithm>

void FallClock::restart(qint64 nowMs)
{
    m_countedTo = nowMs;
}

int FallClock::ticksDue(qint64 nowMs, int intervalMs)
{
    // An interval of 0 or less counts as 1 ms, so the division below never divides by zero.
    const qint64 interval = std::max(intervalMs, 1);
    // Example: counted to 1000, now 1500, interval 10: counting resumes at 1400, giving 10 ticks
    // rather than 50.
    m_countedTo = std::max(m_countedTo, nowMs - LongestCatchUpMs);
    const qint64 ticks = std::max<qint64>(0, (nowMs - m_countedTo) / interval);
    m_countedTo += ticks * interval;
    return int(ticks);
}
