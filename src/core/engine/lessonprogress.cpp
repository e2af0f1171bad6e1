// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonprogress.h"

#include <QtGlobal>
#include <algorithm>

// The level moves only on a pass of the current level's lesson, and never past the lesson count.
// With 10 lessons, passing lesson 3 at level 3 gives 4, while passing lesson 2 at level 3 stays at
// 3.
int LessonProgress::unlockedLevelAfter(int lesson, double score, int unlockedLevel) const
{
    if (passes(score) && unlockedLevel == lesson && unlockedLevel < m_lessonCount)
        return unlockedLevel + 1;
    return unlockedLevel;
}

// With no record, lesson 3 stores 3 on a score of 55 and 4 on 60. With a stored 7, passing lesson
// 3 keeps 7.
int LessonProgress::storedLevelAfter(int lesson, double score, std::optional<int> storedLevel) const
{
    if (!storedLevel)
        return passes(score) ? lesson + 1 : lesson;
    if (!passes(score))
        return *storedLevel;
    return std::max(*storedLevel, lesson + 1);
}

int LessonProgress::signInLevel(int storedLevel) const
{
    // With 10 lessons, a stored 15 becomes 11 and a stored -2 becomes 0.
    return qBound(0, storedLevel, m_lessonCount + 1);
}

int LessonProgress::hubLevel(int unlockedLevel, bool visitor) const
{
    if (visitor)
        return m_lessonCount;
    return std::min(unlockedLevel, m_lessonCount);
}

bool LessonProgress::isOpen(int lesson, int unlockedLevel, bool visitor) const
{
    return lesson >= 1 && lesson <= hubLevel(unlockedLevel, visitor);
}
