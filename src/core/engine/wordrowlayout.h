// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVector>

// Places the word labels of the current line, right to left, from the rendered width of each
// word. Everything is in twips; the widgets measure the words and convert.
class WordRowLayout
{
public:
    // Gap between one word's left edge and the next word's right edge.
    static constexpr int WordGap = 50;

    // Left edge of the hidden anchor label the first word is placed against, per screen.
    static constexpr int LessonAnchorLeft = 11280;
    static constexpr int PassTestAnchorLeft = 11385;
    static constexpr int DictationAnchorLeft = 11400;

    // Word sizes on the lesson screen: the diacritics lesson shows its marks larger.
    static constexpr int DiacriticsLesson = 12;
    static constexpr int LessonPointSize = 12;
    static constexpr int DiacriticsLessonPointSize = 18;
    static int lessonPointSize(int selectedLesson);

    // Left of each word label, for words 1 to n given their widths (element i - 1 is word i):
    // each word ends WordGap left of where the previous one (the anchor for word 1) begins.
    // Empty words have width 0 and still take their gap.
    static QVector<int> wordLefts(int anchorLeft, const QVector<int> &wordWidths);
};
