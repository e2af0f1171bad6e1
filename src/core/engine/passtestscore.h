// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercisegrade.h"

#include <QString>

// The rating of a finished pass test: the net speed (correct letters per minute, less a fifth of
// the errors of the whole test) as a percentage of the trainee's target speed; whether it passes
// and what it opens is LessonProgress's to say. Worked in whole numbers and hundredths so that a
// score on a band's edge lands on it exactly.
class PassTestScore
{
public:
    enum class Band {
        BelowThirty, // try again; a negative score is kept as 0
        AboveHundred, // a pass, kept as 100
        WellDone, // 90 to 100, a pass
        Good, // the pass mark (60) to below 90, a pass
        Fair, // 30 to below the pass mark, try again
    };

    int elapsedMinutes = 1; // whole minutes of the test, at least 1
    double grossSpeed = 0.0; // correct letters per minute
    int netSpeed = 0; // may be negative
    // netSpeed as a percentage of the target, rounded to hundredths (halves to even).
    double score = 0.0;
    Band band = Band::BelowThirty;
    // The verdict's text, lines joined by CR LF.
    QString message;

    static PassTestScore compute(
        int errors, int clockMinutes, int clockSeconds, int typedLetterCount, double targetSpeed);

    // Correct letters per minute less a fifth of the errors, rounded down, the clock counted in
    // whole minutes as ExerciseGrade counts it.
    static int netSpeedFor(int errors, int clockMinutes, int clockSeconds, int typedLetterCount);

    // The score kept in the trainee's record: score limited to 0 to 100.
    double storedScore() const;

    // Hundredths written as a decimal number without trailing zeros: 8667 → "86.67",
    // 6080 → "60.8", 7500 → "75".
    static QString scoreText(qint64 hundredths);
};
