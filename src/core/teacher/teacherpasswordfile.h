// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The teacher's password on a PC whose records are its own Text.mdb: its Argon2id hash under
// TeacherPassword= in the machine's raqim.conf (/etc/xdg/raqim/raqim.conf, or the first folder
// of $XDG_CONFIG_DIRS, as ProgramSettings reads it). Only an administrator may write that file,
// so a pupil cannot set a password of their own; a TeacherPassword= in the user's file is never
// read.
class TeacherPasswordFile
{
public:
    static const QString Key;

    // The machine's raqim.conf.
    static QString path();
    // The hash the machine's file holds; empty when it holds none, or none of PasswordHash's
    // form (a hand-written plain password is no password: it would be readable by every pupil).
    static QString hash();

    // Writes hash under Key into the machine's file, keeping every other line as it was,
    // in one step (a PC switched off meanwhile keeps the old file whole), readable by every
    // user of the PC. False, with why in English, when the file cannot be written.
    static bool store(const QString &hash, QString *error);
};
