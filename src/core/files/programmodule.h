// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// A module of the program's (the sound, the progress chart) that links libraries a run may never
// need: the program loads it when it is first needed, so that a run that never needs it never
// maps them. A module lies beside the program (the build, a portable folder) or in the library
// folder it is installed in, and gives the program one entry point, found by name.
class ProgramModule
{
public:
    // Beside the program, then the installed library folder relative to it.
    static QStringList defaultFolders();

    // The entry point symbol of the module file fileName (libraqimsound.so) in the first of
    // folders that has it; nullptr when none has, with the reasons in why. A module found stays
    // loaded for the rest of the run: the code behind its entry point lives in it.
    static QFunctionPointer entryPoint(
        const QStringList &folders, const QString &fileName, const char *symbol, QString *why);
};
