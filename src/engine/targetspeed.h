#pragma once

#include <QString>
#include <optional>

// The trainee's target speed in letters per minute, as typed in the speed dialog.
class TargetSpeed
{
public:
    static constexpr double Minimum = 100.0;

    // The number the answer reads as: a decimal number with optional spaces around it, in
    // Western or Arabic-Indic digits. No value for anything else.
    static std::optional<double> parse(const QString &answer);

    static bool isAcceptable(const QString &answer);
};
