// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The grade of a finished lesson or dictation: each error costs half a percentage point, and
// each letter per minute below the target speed one point. The grade is only shown.
class ExerciseGrade
{
public:
    // The dictation screen measures every trainee against this speed, in letters per minute.
    static constexpr double DictationTargetSpeed = 120.0;

    enum class Band {
        BelowThirty, // try again, no percentage shown
        WellDone, // 0.9 to 1: go on
        Good, // the pass mark (0.6) to below 0.9: go on
        Fair, // 0.3 to below the pass mark: try again
    };

    // 1.0 stands for 100 percent; never above 1, below 0 for very poor work.
    double score = 0.0;
    int percent = 0;
    // Whole minutes used as the divisor, at least 1; the screen keeps it as elapsedMinutes.
    int elapsedMinutes = 1;
    double lettersPerMinute = 0.0;
    Band band = Band::BelowThirty;
    // The text of the message box, lines joined by CR LF.
    QString message;

    static ExerciseGrade compute(
        int errors, int clockMinutes, int clockSeconds, int typedLetterCount, double targetSpeed);

    // The clock in whole minutes: 30 seconds or more count as a further minute, and a finished
    // exercise takes at least one minute.
    static int wholeMinutes(int clockMinutes, int clockSeconds);

    // The message of a band; percent is written into it as given (the below-30 message has none).
    static QString messageFor(Band band, const QString &percent);
};
