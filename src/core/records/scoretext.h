// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>

// A stored pass-test score as the trainee reads it: the number with a decimal point and no
// trailing zeros (100, 60, 72.33, 60.8), or empty when the test was never completed.
class ScoreText
{
public:
    static QString from(const QVariant &stored);
    static QString fromNumber(double score);
};
