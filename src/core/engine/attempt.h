// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"

#include <QDateTime>
#include <QString>
#include <optional>

// One finished exercise as the trainee's history keeps it: what was typed (the kind and the
// item), when and for how long, the counts and the net speed, the score where the exercise has
// one, and what was typed in place of each expected character.
struct Attempt
{
    enum class Kind { Lesson, PassTest, Dictation, Exercise, Game, Practice };
    static constexpr Kind AllKinds[] = { Kind::Lesson, Kind::PassTest, Kind::Dictation,
        Kind::Exercise, Kind::Game, Kind::Practice };

    Kind kind = Kind::Lesson;
    // The lesson, test or game level number; a passage and its reading speed as "7/fast"; the
    // reading speed alone for the sentence exercise; empty for a practice.
    QString item;
    // When the exercise began (its first key), in UTC, to the second.
    QDateTime startedAt;
    int seconds = 0;
    // Correct characters, spaces included and Enter not, as the exercise counts them.
    int typedLetters = 0;
    int errors = 0;
    int netLettersPerMinute = 0;
    // The grade in percent, the pass-test score or the words caught in the game.
    std::optional<double> score;
    // The speed the exercise was measured against, in letters per minute; none for the game.
    std::optional<double> targetSpeed;
    AttemptStatistics keys;

    // The name each kind has in the history and in the export: "lesson", "pass-test", …
    static QString kindName(Kind kind);
    static std::optional<Kind> kindFromName(const QString &name);

    // The program's one measure of speed, that of the pass test: correct letters per minute,
    // the clock counted in whole minutes (at least one), less a fifth of the errors, rounded down.
    static int netSpeed(int typedLetters, int errors, int seconds);

    // The share of keys that were right, 0 to 1; 1 when nothing was typed.
    double accuracy() const;
};
