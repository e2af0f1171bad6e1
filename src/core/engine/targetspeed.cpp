// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetspeed.h"

#include <QRegularExpression>

namespace {

// Maps Arabic-Indic digits (U+0660 to U+0669) and Extended Arabic-Indic digits (U+06F0 to U+06F9)
// to 0 to 9, and the Arabic decimal separator to '.', so that an answer typed as ١٢٠ reads as
// "120"; every other character is kept as it is.
QString withWesternDigits(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        const char16_t code = c.unicode();
        if (code >= 0x0660 && code <= 0x0669) // Arabic-Indic digits
            c = QChar(u'0' + (code - 0x0660));
        else if (code >= 0x06F0 && code <= 0x06F9) // Extended Arabic-Indic digits
            c = QChar(u'0' + (code - 0x06F0));
        else if (code == 0x066B) // Arabic decimal separator
            c = QLatin1Char('.');
    }
    return result;
}

} // namespace

std::optional<double> TargetSpeed::parse(const QString &answer)
{
    static const QRegularExpression decimal(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
    const QString text = withWesternDigits(answer.trimmed());
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool TargetSpeed::isAcceptable(const QString &answer)
{
    const std::optional<double> value = parse(answer);
    // "99.5" reads as a number but is refused, as is "abc", which has no value at all.
    return value && *value >= Minimum;
}

double TargetSpeed::fromAnswer(const QVariant &answer)
{
    // A stored answer that reads as a number below Minimum is returned as it is, not raised to
    // Minimum.
    return parse(answer.toString()).value_or(Minimum);
}
