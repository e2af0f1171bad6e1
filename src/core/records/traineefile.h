// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What lies at the trainee file's path before any database engine is let near it, so that a
// file from elsewhere (such as a Jet database) is recognised without being opened for writing.
class TraineeFile
{
public:
    enum class Kind {
        Missing, // nothing there yet: the file is created with its table
        Empty, // a file without a single byte, as left when creating it was interrupted
        Sqlite, // an SQLite database; its table still has to be checked
        // A write of the engine's that was cut short before the file had its header, with the
        // journal the engine rolls it back by, as a program killed while creating the file
        // leaves it.
        Interrupted,
        Foreign, // anything else: another format, a folder, a damaged or unreadable file
    };

    // Reads the file with a descriptor of its own, which is closed again: call it while no
    // connection of this process is inside a transaction on the file, since closing any
    // descriptor of a file drops the process's locks on it.
    static Kind classify(const QString &path);
};
