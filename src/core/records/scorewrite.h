// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pendingwrites.h"

#include <QString>
#include <optional>

// A pass-test score to store: the trainee's name as typed, the lesson (1 to TestCount) and the
// score, rounded to two decimals as it is stored. Only a server's score travels as a
// PendingWrites::Write, which may wait in the queue of this PC.
struct ScoreWrite
{
    // The kind of the write in the queue.
    static const QString Kind;

    QString trainee;
    int lesson = 0;
    double score = 0;
    // The test's attempt for the trainee's history (AttemptTables), kept in the same
    // transaction as the score: a record never holds one without the other.
    std::optional<PendingWrites::Write> attempt;

    PendingWrites::Write toWrite(const QString &key) const;
    // The score a queued write carries; none when it carries no lesson the program knows.
    static std::optional<ScoreWrite> from(const PendingWrites::Write &write);
};
