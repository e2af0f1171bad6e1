// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempthistory.h"
#include "recordslocation.h"

#include <QString>
#include <functional>

// Writes the attempts in the trainee records (the file of a records folder, or a lab's server:
// the whole class), every one or those a filter takes, to a CSV file (AttemptCsv), row by row as
// they are read, so that the memory used stays the same however many there are. The file is
// replaced whole or not at all: a failure, or a cancel, leaves what was there. Nothing is written
// to the records: without a trainee file there are no attempts, and the CSV holds its column
// names alone.
class AttemptExport
{
public:
    struct Result
    {
        bool done = false;
        bool cancelled = false;
        int attempts = 0;
        // What went wrong, naming the file: in Arabic for the program's screens, in English for
        // the command line. Empty when done or cancelled.
        QString message;
        QString englishMessage;
    };

    // Told how many attempts are written out of how many; returns false to cancel. Called on
    // the thread of the export.
    using Progress = std::function<bool(int written, int total)>;

    static Result toFile(const RecordsLocation &records, const QString &csvPath,
        const AttemptHistory::Filter &filter = {}, const Progress &progress = {});
    static Result toFile(const QString &recordsFolder, const QString &csvPath);
};
