// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The sessions a pupil's PIN opened on a server in this run, by server and name key, in memory
// only: every TraineeDatabase of the program (each screen opens its own) reads and writes that
// trainee's records with it. Never the PIN itself.
class PinSessions
{
public:
    static void keep(const QString &server, const QString &name, const QString &session);
    // Empty when the PIN opened none in this run.
    static QString of(const QString &server, const QString &name);
    static void forget(const QString &server, const QString &name);
};
