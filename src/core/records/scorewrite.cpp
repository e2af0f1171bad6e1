// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorewrite.h"

#include "attempttables.h"
#include "traineerecord.h"

// This is written as the kind and checked by from, so a queued write of another kind is never read
// back as a score.
const QString ScoreWrite::Kind = QStringLiteral("score");

PendingWrites::Write ScoreWrite::toWrite(const QString &key) const
{
    PendingWrites::Write write;
    write.key = key;
    write.kind = Kind;
    // from reads these same keys back, so renaming one on only one side would lose that value for
    // writes already queued.
    write.values = { { QStringLiteral("trainee"), trainee }, { QStringLiteral("lesson"), lesson },
        { QStringLiteral("score"), score } };
    // The attempt is nested inside the score's own write, so both wait in the queue as one item.
    if (attempt) {
        write.values.insert(QStringLiteral("attempt_key"), attempt->key);
        write.values.insert(QStringLiteral("attempt"), attempt->values);
    }
    return write;
}

std::optional<ScoreWrite> ScoreWrite::from(const PendingWrites::Write &write)
{
    ScoreWrite score;
    score.lesson = write.values.value(QStringLiteral("lesson")).toInt();
    // A missing or non-numeric lesson converts to 0 and is rejected like any value outside 1 to
    // TestCount.
    if (write.kind != Kind || score.lesson < 1 || score.lesson > TraineeRecord::TestCount)
        return std::nullopt;
    score.trainee = write.values.value(QStringLiteral("trainee")).toString();
    score.score = write.values.value(QStringLiteral("score")).toDouble();
    if (write.values.contains(QStringLiteral("attempt"))) {
        PendingWrites::Write attempt;
        attempt.key = write.values.value(QStringLiteral("attempt_key")).toString();
        // The attempt's kind is not kept in the queued values, so it is set again here.
        attempt.kind = AttemptTables::WriteKind;
        attempt.values = write.values.value(QStringLiteral("attempt")).toMap();
        score.attempt = attempt;
    }
    return score;
}
