// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heatscale.h"

#include <algorithm>
#include <cmath>

const QColor HeatScale::None(0x6C, 0xCB, 0x6C);
const QColor HeatScale::Half(0xFF, 0xD2, 0x3C);
const QColor HeatScale::Full(0xE4, 0x30, 0x30);

namespace {

// Each channel moves share of the way from from to to, rounded to the nearest whole value rather
// than cut down.
QColor between(const QColor &from, const QColor &to, double share)
{
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
        channel(from.blue(), to.blue()));
}

} // namespace

QColor HeatScale::colourFor(double rate)
{
    // Rates below 0 clamp to None, rates at or past FullRate to Full; 0.05 scales to 0.25, halfway
    // from None to Half: red 108 + 147 × 0.5 = 181.5, rounded to 182.
    const double scaled = std::clamp(rate / FullRate, 0.0, 1.0);
    if (scaled <= 0.5)
        return between(None, Half, scaled * 2);
    return between(Half, Full, (scaled - 0.5) * 2);
}
