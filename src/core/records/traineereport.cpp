// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineereport.h"

#include "lessoncatalogue.h"
#include "lessonprogress.h"
#include "traineename.h"

TraineeDatabase::Lookup TraineeReport::read(
    TraineeDatabase &trainees, const QString &name, int latest, TraineeReport *report)
{
    // Failed returns at once and leaves *report untouched; NotFound goes on, since attempts may be
    // kept under a name that has no record.
    const TraineeDatabase::Lookup lookup = trainees.findTrainee(name);
    if (lookup == TraineeDatabase::Lookup::Failed)
        return lookup;
    // The report is built in this local copy and copied out only on Found, so a Failed or NotFound
    // read never leaves a half-filled report behind.
    TraineeReport read;
    // A visitor's name or one signed in before the records kept scores may have attempts kept
    // and no record: the report shows the attempts, and no score.
    const bool recorded = lookup == TraineeDatabase::Lookup::Found;
    // A found trainee is reported, and their attempts are looked up, under the spelling the
    // records hold rather than the letter case typed.
    read.trainee = recorded ? trainees.currentRecord().name : TraineeName::trimmed(name);
    read.scores = recorded ? trainees.readTestScores() : QStringList();
    AttemptHistory history(trainees);
    if (!history.summarize(read.trainee, latest, &read.history))
        return TraineeDatabase::Lookup::Failed;
    // Neither a record nor a single attempt: the name is unknown to the records.
    if (!recorded && read.history.count == 0)
        return TraineeDatabase::Lookup::NotFound;
    *report = read;
    return TraineeDatabase::Lookup::Found;
}

std::optional<double> TraineeReport::score(int lesson) const
{
    const QString &text = scores.value(lesson - 1);
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number)
        return std::nullopt;
    return value;
}

int TraineeReport::testsPassed() const
{
    int passed = 0;
    for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson) {
        const std::optional<double> value = score(lesson);
        if (value && LessonProgress::passes(*value))
            ++passed;
    }
    return passed;
}

bool TraineeReport::passedEveryTest() const
{
    return testsPassed() == LessonCatalogue::LessonCount;
}

std::optional<int> TraineeReport::bestPassTestSpeed() const
{
    std::optional<int> best;
    // Only the attempts held in history.latest are compared, so the best is over those read, not
    // over every attempt kept.
    for (const AttemptHistory::Entry &entry : history.latest) {
        if (entry.attempt.kind != Attempt::Kind::PassTest)
            continue;
        if (!best || entry.attempt.netLettersPerMinute > *best)
            best = entry.attempt.netLettersPerMinute;
    }
    return best;
}
