// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <optional>

class TraineeDatabase;

// The names of every trainee in the records, sorted, for the report's name box to offer as the
// teacher types.
class TraineeNames
{
public:
    // Reads them from trainees, opening the table first; empty when there are no records, none
    // when they cannot be read (trainees says why).
    static std::optional<QStringList> read(TraineeDatabase &trainees);
};
