// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempt.h"

#include <functional>
#include <memory>

class RecordsAccess;
class TraineeDatabase;

// How a screen keeps a finished attempt in the history of the trainee signed in. The attempt is
// written as soon as it is finished, after the screen's own records, so that a PC switched off
// while the screen's message waits loses nothing; whatever the history has to say comes after
// that message, and never stops the screen going on: a file held by another program is offered
// again, any other failure is told in a message of its own. A visitor's attempts are not kept.
class AttemptKeeper
{
public:
    static const QString NotKeptMessage;

    AttemptKeeper();
    ~AttemptKeeper();
    AttemptKeeper(const AttemptKeeper &) = delete;
    AttemptKeeper &operator=(const AttemptKeeper &) = delete;

    // Whether attempts are kept in this run: a registered trainee is signed in.
    static bool keepsAttempts();

    // Writes the attempt under the trainee signed in, once, the busy cursor showing while it
    // waits for the file. Nothing is written for a visitor.
    void keep(const Attempt &attempt);
    // Once the screen has said its own: when the attempt could not be written, asks to try again
    // while the file is held, or tells why it was not kept.
    void settle();

private:
    std::unique_ptr<TraineeDatabase> m_trainees;
    std::unique_ptr<RecordsAccess> m_access;
    std::function<bool()> m_write;
    bool m_kept = true;
};
