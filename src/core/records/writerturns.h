// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Turns between programs writing one trainee file. The engine lets a writer that finds the file
// held sleep and look again; a program writing at full speed takes the file again the moment it
// lets it go, and the other, asleep at that moment, may be refused after its whole wait while
// the first goes on. So a writer that was refused says that it waits, by holding a shared lock
// on a small file beside the records, and a writer about to begin a new write lets those that
// wait go first. A program that ends, however it ends, lets its lock go with it.
class WriterTurns
{
public:
    // databasePath is the trainee file's; the turns are kept beside it.
    explicit WriterTurns(const QString &databasePath);
    ~WriterTurns();
    WriterTurns(const WriterTurns &) = delete;
    WriterTurns &operator=(const WriterTurns &) = delete;

    // Before a write is begun: while other programs wait for the file, waits for them to have
    // had their turn, up to maxWaitMs. Nothing when this program is the one waiting.
    void letOthersFirst(int maxWaitMs);
    // The write was refused because another program holds the file: this program waits.
    void waiting();
    // The write is done, or given up: this program waits no more.
    void done();

private:
    bool open();

    QString m_databasePath;
    QString m_path;
    int m_descriptor = -1;
    bool m_waiting = false;
};
