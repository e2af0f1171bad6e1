// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The connections to records servers that a thread keeps open between operations, so that a
// screen's operation (a sign-in, a search) does not make a new connection and its session each
// time: on a server, connecting costs more than everything the operation then asks. A
// connection serves one TraineeDatabase at a time; Qt's connections stay on the thread that
// made them.
class ServerConnections
{
public:
    // The name of an open connection this thread made before for the session (the server and
    // the session's settings) and that no operation uses now; empty when there is none.
    static QString take(const QString &session);
    // Keeps the connection, still open and outside any transaction, for the next operation of
    // this thread on the session.
    static void giveBack(const QString &session, const QString &connectionName);
};
