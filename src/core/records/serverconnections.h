// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The connections to records servers that a thread keeps open between operations, so that a
// screen's operation (a sign-in, a search) and the next one soon after do not each make a new
// connection and its session: on a server, connecting costs more than everything the operation
// then asks. A connection serves one TraineeDatabase at a time; Qt's connections stay on the
// thread that made them.
//
// A connection left idle for IdleLimitMs is closed: a district's server then holds as many
// connections as its PCs are working at that moment, not one for every PC switched on.
class ServerConnections
{
public:
    static constexpr int IdleLimitMs = 5000;

    // The name of an open connection this thread made before for the session (the server and
    // the session's settings), that no operation uses now and that has not been idle too long;
    // empty when there is none.
    static QString take(const QString &session);
    // Keeps the connection, still open and outside any transaction, for the next operation of
    // this thread on the session; closed after IdleLimitMs unused (on a thread that runs an event
    // loop; another thread calls closeIdle() when it goes to sleep).
    static void giveBack(const QString &session, const QString &connectionName);
    // Closes this thread's connections that have been idle for at least idleMs.
    static void closeIdle(int idleMs = 0);
    // How many connections this thread keeps idle.
    static int idleCount();
};
