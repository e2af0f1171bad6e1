// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assignment.h"
#include "attempt.h"

#include <QDateTime>
#include <QVector>

// Whether a trainee has done an assignment, from the attempts the history keeps: nothing is
// marked by hand, so an assignment is done as soon as an attempt meets it, on whichever PC.
//
// An attempt counts from the day the assignment was set (the school's day, on this PC's clock),
// and only at its target speed when it has one. A pass test counts at the least score or above;
// a dictation for its passage, at its speed when one is set; the game at the level or a higher
// one; practice adds up its minutes until they reach the assignment's.
class AssignmentCheck
{
public:
    enum class State {
        Open, // not done, and not due yet
        Late, // not done, and its day has passed
        Done,
    };
    struct Outcome
    {
        State state = State::Open;
        // When the attempt that met it began; for practice, the one that made the minutes up.
        QDateTime doneAt;
        // Done after the day it was due.
        bool doneLate = false;
        // The practice counted so far, in seconds.
        int practisedSeconds = 0;
    };

    // attempts are the trainee's, in any order; today is the school's day.
    static Outcome check(
        const Assignment &assignment, QVector<Attempt> attempts, const QDate &today);

    // Whether the attempt is one the assignment counts.
    static bool counts(const Assignment &assignment, const Attempt &attempt);
};
