// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The engine's check that a trainee file is sound: nothing is written into a damaged file.
//
// The check reads the whole file, seconds for a school's records, so it never runs on the write
// path or under a lock: it starts in the background when the file is first opened in a run (at
// sign-in, minutes before a pass test ends), on a read connection of its own that takes no lock
// at all, so that other programs writing the file meanwhile are not kept waiting. A write asks
// for its verdict before it begins; only a write that comes while the check is still running
// waits for it. A file that passed is not checked again in the run: what the program writes
// itself keeps the file sound.
//
// Read without locks, a page another program is writing at that moment may look damaged: a file
// found damaged so is checked once more under the engine's read lock before it is refused.
//
// The locks on a file belong to the process, and closing any descriptor of the file gives them
// all up; the engine keeps track of its own descriptors, but not of the lock-free one. The check
// closes it before it gives its verdict, and every write of this process waits for the verdict
// before it takes a lock: closing it never gives up a write lock of this program.
class FileDamageCheck
{
public:
    enum class Verdict { Sound, Damaged, Unknown };

    // Starts the check of the file in the background, unless it was started in this run.
    static void start(const QString &path);
    // The verdict on the file, waiting for a check that is still running and starting one that
    // was never started. Unknown when the file could not be read to check it: the write's own
    // statements will say why.
    static Verdict verdict(const QString &path);
};
