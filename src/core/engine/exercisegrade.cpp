// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisegrade.h"

#include "lessonprogress.h"

#include <QLatin1String>
#include <cmath>

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString GoOn = QStringLiteral("تستطيع الآن الإنتقال إلى المرحلة التالية");
const QString TryAgain = QStringLiteral("حاول مرة أخرى");
const QString PercentWord = QStringLiteral(" بالمئة");

// Scores are sums of hundredths and halves of hundredths; in binary arithmetic they come out a
// hair off (1 - 0.05 - 0.05 is 0.8999999999999999). Rounding to 15 significant digits puts a
// score that is on a band's edge in decimal on that edge.
double roundedToFifteenDigits(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

// The score in whole percent, cut towards zero. Worked on the decimal digits of the rounded
// score so that 0.57 gives 57, not the 56 that 0.57 * 100 makes in binary.
int truncatedPercent(double score)
{
    const QString digits = QString::number(score, 'g', 15);
    if (digits.contains(QLatin1Char('e')))
        return static_cast<int>(std::trunc(score * 100.0));
    const bool negative = digits.startsWith(QLatin1Char('-'));
    const QString magnitude = negative ? digits.mid(1) : digits;
    const int point = magnitude.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? magnitude : magnitude.left(point);
    const QString fraction = point < 0 ? QString() : magnitude.mid(point + 1);
    const int percent
        = whole.toInt() * 100 + fraction.leftJustified(2, QLatin1Char('0')).left(2).toInt();
    return negative ? -percent : percent;
}

ExerciseGrade::Band bandOf(double score)
{
    if (score < 0.3)
        return ExerciseGrade::Band::BelowThirty;
    if (score >= 0.9)
        return ExerciseGrade::Band::WellDone;
    // A grade tells the trainee to go on where a pass test would pass.
    if (score >= LessonProgress::PassingScore / 100.0)
        return ExerciseGrade::Band::Good;
    return ExerciseGrade::Band::Fair;
}

} // namespace

int ExerciseGrade::wholeMinutes(int clockMinutes, int clockSeconds)
{
    const int minutes = clockMinutes + (clockSeconds >= 30 ? 1 : 0);
    return minutes == 0 ? 1 : minutes;
}

ExerciseGrade ExerciseGrade::compute(
    int errors, int clockMinutes, int clockSeconds, int typedLetterCount, double targetSpeed)
{
    ExerciseGrade grade;
    double score = 1.0 - errors / 2.0 / 100.0;
    grade.elapsedMinutes = wholeMinutes(clockMinutes, clockSeconds);
    grade.lettersPerMinute = static_cast<double>(typedLetterCount) / grade.elapsedMinutes;
    if (grade.lettersPerMinute < targetSpeed)
        score -= (targetSpeed - grade.lettersPerMinute) / 100.0;
    grade.score = roundedToFifteenDigits(score);
    grade.percent = truncatedPercent(grade.score);
    grade.band = bandOf(grade.score);
    grade.message = messageFor(grade.band, QString::number(grade.percent));
    return grade;
}

QString ExerciseGrade::messageFor(Band band, const QString &percent)
{
    switch (band) {
    case Band::BelowThirty:
        return QStringLiteral("ما هذا ؟، لقد حصلت على نسبة أقل من 30 بالمئة ") + TryAgain;
    case Band::WellDone:
        return QStringLiteral("أحسنت ، لقد حصلت على نسبة ") + percent + PercentWord + LineBreak
            + GoOn;
    case Band::Good:
        return QStringLiteral("جيد ، لقد حصلت على نسبة ") + percent + PercentWord + LineBreak
            + GoOn;
    case Band::Fair:
        return QStringLiteral("لقد حصلت على نسبة ") + percent + PercentWord + LineBreak + TryAgain;
    }
    return {};
}
