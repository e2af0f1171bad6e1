// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class RecordsLocation;

// Whether the command line's account may read the whole class: always for Text.mdb (the PC's
// own), on a server only for a role granted it (the teacher's, the administrator's), not for the
// lab's PCs' role, which keeps each pupil to their own records.
class WholeClassRead
{
public:
    // True when the class may be read; false with why, in English, when it may not or when the
    // records could not be asked.
    static bool allowed(const RecordsLocation &records, QString *why);
};
