// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// Enters the shell's own screens in the directory: the main menu, about, product and the hub.
class ShellScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
