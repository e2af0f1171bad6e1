// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// The trainee's target speed in letters per minute, as typed in the speed dialog.
class TargetSpeed
{
public:
    static constexpr double Minimum = 100.0;
    // What the speed dialog proposes, and what the development options that open a lesson
    // directly take.
    static inline const QString DefaultAnswer = QStringLiteral("120");

    // The number the answer reads as: a decimal number with optional spaces around it, in
    // Western or Arabic-Indic digits. No value for anything else.
    static std::optional<double> parse(const QString &answer);

    static bool isAcceptable(const QString &answer);

    // The target a typing screen measures the trainee against, from the answer kept in the
    // application state: the number it reads as. The Arabic section only opens once the answer
    // reads as at least Minimum; should it not read as a number at all, that least target
    // stands in for it.
    static double fromAnswer(const QVariant &answer);
};
