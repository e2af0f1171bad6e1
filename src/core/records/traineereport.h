// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempthistory.h"
#include "traineedatabase.h"

#include <QStringList>
#include <optional>

// What is printed of one trainee: the fourteen pass-test scores as the report screen shows them,
// and the attempts kept as the progress screen shows them. It also says whether the trainee has
// earned the certificate: every pass test passed, by the engine's pass mark.
class TraineeReport
{
public:
    // The name as the records keep it.
    QString trainee;
    // One per lesson, empty where the test was never taken; none at all for a trainee without
    // a record.
    QStringList scores;
    AttemptHistory::Summary history;

    // Reads the report of the trainee named (letter case aside) from trainees, whose table must
    // be open; latest attempts at most. Found when the records hold the trainee's record or
    // attempts; Failed, with trainees.failure() set, when they cannot be read.
    static TraineeDatabase::Lookup read(
        TraineeDatabase &trainees, const QString &name, int latest, TraineeReport *report);

    // The score of lesson (1 to 14) as a number; none when the test was never taken.
    std::optional<double> score(int lesson) const;
    int testsPassed() const;
    bool passedEveryTest() const;
    // The best net speed, in letters per minute, of the pass tests among the attempts read;
    // none when none of them is a pass test.
    std::optional<int> bestPassTestSpeed() const;
};
