// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The colours of the heat map of the keys: a key's share of wrong keys runs from green (none)
// through yellow to red, which it reaches at FullRate: a key wrong one time in five is as weak
// as a key can be shown.
class HeatScale
{
public:
    static constexpr double FullRate = 0.2;
    static const QColor None;
    static const QColor Half;
    static const QColor Full;

    // The colour of an error rate (0 to 1): None at 0, Half at FullRate / 2, Full from FullRate
    // on, and straight between them.
    static QColor colourFor(double rate);
};
