// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scoretext.h"

#include <QString>

// The score the record writer stores for a trainee and a lesson: different from cell to cell,
// so that a write that landed in the wrong place, or not at all, shows.
class RecordWriterScores
{
public:
    static double score(int trainee, int lesson)
    {
        return 30 + (trainee * 14 + lesson) % 70 + 0.25;
    }
    static QString text(int trainee, int lesson)
    {
        return ScoreText::fromNumber(score(trainee, lesson));
    }
};
