// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classoverviewrow.h"

#include "lessonprogress.h"

int ClassOverviewRow::passedTests() const
{
    // A test counts only when it has a best score and LessonProgress::passes accepts it; a test
    // never completed counts as not passed.
    int passed = 0;
    for (const std::optional<double> &score : bestScores) {
        if (score && LessonProgress::passes(*score))
            ++passed;
    }
    return passed;
}
