// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoretext.h"

QString ScoreText::from(const QVariant &stored)
{
    if (stored.isNull())
        return {};
    bool isNumber = false;
    const double score = stored.toDouble(&isNumber);
    // A value some other tool stored as text is shown as it was stored rather than hidden.
    return isNumber ? fromNumber(score) : stored.toString();
}

QString ScoreText::fromNumber(double score)
{
    // Scores carry at most two decimals; printing exactly two and dropping the zeros avoids the
    // long binary tails of values such as 72.33.
    QString text = QString::number(score, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
