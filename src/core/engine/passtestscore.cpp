// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passtestscore.h"

#include "lessonprogress.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The largest whole number not greater than numerator / denominator (denominator > 0).
qint64 floorDivide(qint64 numerator, qint64 denominator)
{
    qint64 quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0)
        --quotient;
    return quotient;
}

// numerator / denominator rounded to a whole number, halves to the even one (denominator > 0).
qint64 roundHalfToEven(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = floorDivide(numerator, denominator);
    const qint64 twiceRemainder = 2 * (numerator - quotient * denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

ExerciseGrade::Band gradeBand(PassTestScore::Band band)
{
    switch (band) {
    case PassTestScore::Band::BelowThirty:
        return ExerciseGrade::Band::BelowThirty;
    case PassTestScore::Band::AboveHundred:
    case PassTestScore::Band::WellDone:
        return ExerciseGrade::Band::WellDone;
    case PassTestScore::Band::Good:
        return ExerciseGrade::Band::Good;
    case PassTestScore::Band::Fair:
        return ExerciseGrade::Band::Fair;
    }
    return ExerciseGrade::Band::BelowThirty;
}

// The target is a short decimal typed by the trainee; a millionth is finer than any of them.
constexpr qint64 TargetScale = 1000000;

// The bands are drawn in hundredths, so that a score on the pass mark lands on it exactly.
constexpr qint64 PassMarkHundredths = qint64(LessonProgress::PassingScore * 100 + 0.5);

} // namespace

int PassTestScore::netSpeedFor(int errors, int clockMinutes, int clockSeconds, int typedLetterCount)
{
    const qint64 minutes = ExerciseGrade::wholeMinutes(clockMinutes, clockSeconds);
    // letters / minutes - errors / 5, as one fraction over 5 * minutes.
    return int(floorDivide(qint64(typedLetterCount) * 5 - qint64(errors) * minutes, minutes * 5));
}

PassTestScore PassTestScore::compute(
    int errors, int clockMinutes, int clockSeconds, int typedLetterCount, double targetSpeed)
{
    PassTestScore result;
    result.elapsedMinutes = ExerciseGrade::wholeMinutes(clockMinutes, clockSeconds);
    result.grossSpeed = double(typedLetterCount) / result.elapsedMinutes;
    result.netSpeed = netSpeedFor(errors, clockMinutes, clockSeconds, typedLetterCount);

    // netSpeed * 100 / target in hundredths: netSpeed * 10000 / target.
    // A target too large to scale leaves any speed at a score of 0.
    const double scaledTarget = targetSpeed * TargetScale;
    const bool scalable = scaledTarget >= 1.0 && scaledTarget < 1e15;
    const qint64 hundredths = scalable
        ? roundHalfToEven(qint64(result.netSpeed) * 10000 * TargetScale, std::llround(scaledTarget))
        : 0;
    result.score = double(hundredths) / 100.0;

    if (hundredths < 3000)
        result.band = Band::BelowThirty;
    else if (hundredths > 10000)
        result.band = Band::AboveHundred;
    else if (hundredths >= 9000)
        result.band = Band::WellDone;
    else if (hundredths >= PassMarkHundredths)
        result.band = Band::Good;
    else
        result.band = Band::Fair;

    // The pass test says what the lesson's grade says, with its score in hundredths; above 100
    // it says 100.
    const QString shown = scoreText(std::min<qint64>(hundredths, 10000));
    result.message = ExerciseGrade::messageFor(gradeBand(result.band), shown);
    return result;
}

double PassTestScore::storedScore() const
{
    return qBound(0.0, score, 100.0);
}

QString PassTestScore::scoreText(qint64 hundredths)
{
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = std::llabs(hundredths);
    QString text = sign + QString::number(magnitude / 100);
    const qint64 fraction = magnitude % 100;
    if (fraction == 0)
        return text;
    text += QLatin1Char('.') + QString::number(fraction / 10);
    if (fraction % 10 != 0)
        text += QString::number(fraction % 10);
    return text;
}
