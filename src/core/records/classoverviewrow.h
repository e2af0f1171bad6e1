// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "traineerecord.h"

#include <QChar>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

// One trainee as the class overview shows them, and as a printout of the class lists them: plain
// values read from the records (ClassOverview), nothing left to look up.
struct ClassOverviewRow
{
    static constexpr int LessonCount = TraineeRecord::TestCount;

    // The name as it was first registered, without its surrounding spaces.
    QString name;
    // The lesson the trainee has reached: the furthest open to them, 1 to LessonCount.
    int lesson = 1;
    // The best score of each lesson's pass test, lesson 1 first; none for a test never completed.
    std::array<std::optional<double>, LessonCount> bestScores {};
    // The net speed (letters per minute) and the accuracy (0 to 1) of the latest attempt kept;
    // none without attempts.
    std::optional<int> latestSpeed;
    std::optional<double> latestAccuracy;
    // The net speeds of the latest attempts, oldest first, the latest last.
    QVector<int> trend;
    // Attempts begun in the seven days up to the moment the overview was read.
    int attemptsThisWeek = 0;
    // The weakest keys, weakest first (WeakestKeys).
    QVector<QChar> weakestKeys;

    // How many pass tests have a passing best score.
    int passedTests() const;
};
