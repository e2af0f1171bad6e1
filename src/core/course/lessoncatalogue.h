// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessonprogress.h"

#include <QStringList>

// The sentences of the fourteen lessons, the program's teaching material. They are typed
// exactly as stored: runs of spaces are part of the drill, and where a shadda and a vowel mark
// sit on one letter the shadda comes first, as the trainee types them.
class LessonCatalogue
{
public:
    static constexpr int LessonCount = 14;

    // The sentences of lesson 1 to 14 in order (eight for lessons 1 to 11, five for 12 to 14);
    // empty for any other number.
    static QStringList sentences(int lesson);

    // The progress rules of this course of LessonCount lessons.
    static LessonProgress progress() { return LessonProgress(LessonCount); }
};
