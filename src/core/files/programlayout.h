// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program finds its files. Unpacked or portable, main.ini and the media folder lie
// beside the program; installed, they lie in the data folder of its prefix (../share/raqim from
// the program), found relative to the program so that an installed tree can be moved.
class ProgramLayout
{
public:
    // The folder holding main.ini and the media folder.
    QString dataFolder;
    // Whether that folder is the installed data folder rather than the program's own.
    bool installed = false;

    // Looks beside the program first, then in the installed data folder. When neither holds
    // main.ini the program's own folder is named, so that the message about the missing file
    // points where a portable copy keeps it.
    static ProgramLayout find(const QString &programFolder);

    // Where the trainee records are kept: beside main.ini in a portable folder the user may
    // write to, as always; otherwise, and always when installed, in the user's data folder
    // ($XDG_DATA_HOME/raqim), whose folder is made when the records are first written.
    QString recordsFolder() const;

    // $XDG_DATA_HOME/raqim/, or ~/.local/share/raqim/ when it is not set.
    static QString userRecordsFolder();
};
