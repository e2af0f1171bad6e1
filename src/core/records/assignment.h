// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// Work a teacher sets a class, due on a day: a lesson's pass test passed at or above a score, a
// passage written at a reading speed, a game level reached, or minutes of weak-key practice.
// Only attempts begun on the day it was set or later meet it (AssignmentCheck).
struct Assignment
{
    enum class Kind { PassTest, Dictation, GameLevel, Practice };
    static constexpr Kind AllKinds[]
        = { Kind::PassTest, Kind::Dictation, Kind::GameLevel, Kind::Practice };

    qint64 id = 0;
    qint64 classId = 0;
    // The class's name as the records keep it, as read.
    QString className;
    Kind kind = Kind::PassTest;
    // The lesson of the pass test, the passage, the game level, or the minutes of practice.
    int item = 1;
    // A dictation's reading speed: DictationRecordings' "slow", "normal" or "fast".
    QString speed;
    // The least pass-test score that meets it, in percent.
    double minScore = 60.0;
    // When set, only an attempt at this net speed (letters a minute) or faster counts.
    std::optional<int> targetSpeed;
    QDate due;
    QDate setOn;

    // The name each kind has in the records: "pass-test", "dictation", "game-level", "practice".
    static QString kindName(Kind kind);
    static std::optional<Kind> kindFromName(const QString &name);
    // The last item of a kind: the lessons, the passages, the game's levels, or the most
    // minutes of practice set at once.
    static int lastItem(Kind kind);
    // The reading speeds a dictation may be set at, slowest first.
    static QStringList speeds();
    // Whether the teacher's choices make sense: an item in range for its kind (lessons,
    // passages, levels, up to two hours of practice), a known speed for a dictation, a score
    // from 1 to 100, a due day not before the day it is set.
    bool isValid() const;
};
