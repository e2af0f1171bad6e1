// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why an operation on the trainee records failed.
enum class RecordsFailure {
    None,
    NotOurs,
    Damaged,
    Busy,
    CannotCreate,
    CannotRead,
    CannotSave,
    // The server's own failures.
    Unreachable, // no server answered
    Refused, // the server turned the connection down (the role, its password)
    Unavailable, // a server answered but cannot take the work now (read-only, a standby, full,
                 // starting or stopping): what was to be written waits on this PC
    NoSchema, // the tables are not there and this account may not make them
    BadAddress, // the server's address is not one the program takes
    WrongSetting, // the connection's settings cannot work, whether the server is up or not
    CannotQueue, // the server did not answer and the queue file of this PC took nothing
    SetAside, // the server refused the write for good; it is kept on this PC, out of the queue
};
