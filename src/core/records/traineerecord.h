// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessoncatalogue.h"

#include <QString>
#include <QVariant>
#include <array>

// One trainee's row: the name, the highest lesson they may open and the last score of the pass
// test of each lesson (null until the test is first completed).
struct TraineeRecord
{
    static constexpr int TestCount = LessonCatalogue::LessonCount;

    QString name;
    int level = 0;
    std::array<QVariant, TestCount> scores;
};
