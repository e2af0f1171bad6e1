// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmentcheck.h"

#include <algorithm>

namespace {

using Kind = Assignment::Kind;

// Maps an assignment's kind to the attempt kind that can meet it; GameLevel is met by Game
// attempts.
bool ofKind(const Assignment &assignment, const Attempt &attempt)
{
    switch (assignment.kind) {
    case Kind::PassTest:
        return attempt.kind == Attempt::Kind::PassTest;
    case Kind::Dictation:
        return attempt.kind == Attempt::Kind::Dictation;
    case Kind::GameLevel:
        return attempt.kind == Attempt::Kind::Game;
    case Kind::Practice:
        return attempt.kind == Attempt::Kind::Practice;
    }
    return false;
}

// A dictation's item is its passage and the speed it was read at: "7/fast", or "7" typed
// without its recording.
bool dictationMatches(const Assignment &assignment, const QString &item)
{
    // Example: "7/fast" gives passage "7" and speed "fast". "7" gives no speed, so it meets only
    // an assignment with no speed set. The passage is compared as text with the number, so "07"
    // would not match item 7.
    const int slash = item.indexOf(QLatin1Char('/'));
    const QString passage = slash < 0 ? item : item.left(slash);
    const QString speed = slash < 0 ? QString() : item.mid(slash + 1);
    return passage == QString::number(assignment.item)
        && (assignment.speed.isEmpty() || speed == assignment.speed);
}

} // namespace

// The checks run in this order: kind, a valid start, a local start day on or after setOn, the
// target speed, then the rule for each kind.
bool AssignmentCheck::counts(const Assignment &assignment, const Attempt &attempt)
{
    if (!ofKind(assignment, attempt) || !attempt.startedAt.isValid()
        || attempt.startedAt.toLocalTime().date() < assignment.setOn)
        return false;
    if (assignment.targetSpeed && attempt.netLettersPerMinute < *assignment.targetSpeed)
        return false;
    bool number = false;
    const int item = attempt.item.toInt(&number);
    switch (assignment.kind) {
    case Kind::PassTest:
        // An attempt without a score never counts toward a pass test.
        return number && item == assignment.item && attempt.score
            && *attempt.score >= assignment.minScore;
    case Kind::Dictation:
        return dictationMatches(assignment, attempt.item);
    case Kind::GameLevel:
        return number && item >= assignment.item;
    case Kind::Practice:
        // Any practice with positive seconds counts here; check adds the seconds up against the
        // minutes.
        return attempt.seconds > 0;
    }
    return false;
}

AssignmentCheck::Outcome AssignmentCheck::check(
    const Assignment &assignment, QVector<Attempt> attempts, const QDate &today)
{
    // Sorting by start time makes doneAt the earliest attempt that meets the assignment, and adds
    // practice up in time order. The attempts are taken by value, so the caller's list is not
    // reordered.
    std::stable_sort(attempts.begin(), attempts.end(),
        [](const Attempt &a, const Attempt &b) { return a.startedAt < b.startedAt; });
    Outcome outcome;
    for (const Attempt &attempt : std::as_const(attempts)) {
        if (!counts(assignment, attempt))
            continue;
        if (assignment.kind == Kind::Practice) {
            outcome.practisedSeconds += attempt.seconds;
            // Example: 10 minutes needs 600 seconds. Attempts of 240 and then 420 seconds reach
            // 660 on the second attempt, whose start becomes doneAt.
            if (outcome.practisedSeconds < assignment.item * 60)
                continue;
        }
        outcome.state = State::Done;
        outcome.doneAt = attempt.startedAt;
        outcome.doneLate = attempt.startedAt.toLocalTime().date() > assignment.due;
        return outcome;
    }
    // When not done, an assignment is Late only after its due day; on the due day itself it is
    // still Open. practisedSeconds keeps the partial sum.
    outcome.state = today > assignment.due ? State::Late : State::Open;
    return outcome;
}
