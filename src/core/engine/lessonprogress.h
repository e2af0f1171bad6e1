// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// How a trainee moves through the course: which pass-test score passes, how a test moves the
// level held for the running sign-in and the level kept in the trainee's record, and which
// lessons the hub opens. The two levels follow different rules on purpose: the record keeps the
// furthest lesson reached, while the running sign-in only moves on from the lesson it is at.
// The engine does not know the course, so the number of lessons is given.
class LessonProgress
{
public:
    // The least pass-test score, in percent, that passes.
    static constexpr double PassingScore = 60.0;

    explicit constexpr LessonProgress(int lessonCount)
        : m_lessonCount(lessonCount)
    {
    }

    constexpr int lessonCount() const { return m_lessonCount; }

    static constexpr bool passes(double score) { return score >= PassingScore; }

    // UnlockedLevel after the test of lesson scored score: one more when the test passed was the
    // one of the trainee's current level and not the last lesson. A retake of an earlier lesson
    // and a visitor, who has every lesson open already, leave it as it is.
    int unlockedLevelAfter(int lesson, double score, int unlockedLevel) const;

    // The level to store after the test of lesson scored score, given the stored level (none
    // when the trainee has no record yet): lesson + 1 on a pass, or lesson for a new record that
    // failed. A pass never lowers a higher stored level, so that retaking an early test does not
    // throw away the trainee's progress; a fail leaves the stored level as it is.
    int storedLevelAfter(int lesson, double score, std::optional<int> storedLevel) const;

    // The stored level as the sign-in takes it: 0 to one past the last lesson, the level of a
    // trainee who passed every test.
    int signInLevel(int storedLevel) const;

    // The level the hub works with: a level past the last lesson (every test passed) is cut back
    // to it, and a visitor has every lesson open.
    int hubLevel(int unlockedLevel, bool visitor) const;

    // Whether the hub lets the trainee open lesson: 1 to the hub level.
    bool isOpen(int lesson, int unlockedLevel, bool visitor) const;

private:
    int m_lessonCount;
};
