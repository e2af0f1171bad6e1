// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordrowlayout.h"

int WordRowLayout::lessonPointSize(int selectedLesson)
{
    // Only lesson 12 gets 18 points; every other lesson gets 12.
    return selectedLesson == DiacriticsLesson ? DiacriticsLessonPointSize : LessonPointSize;
}

QVector<int> WordRowLayout::wordLefts(int anchorLeft, const QVector<int> &wordWidths)
{
    QVector<int> lefts;
    lefts.reserve(wordWidths.size());
    int previousLeft = anchorLeft;
    for (const int width : wordWidths) {
        // With anchor 11280 and widths 400 and 300, the lefts come out as 11280 − 400 − 50 = 10830
        // and 10830 − 300 − 50 = 10480.
        previousLeft = previousLeft - width - WordGap;
        lefts.append(previousLeft);
    }
    return lefts;
}
