// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// Enters the screens of every section in the directory: what the program can open.
class AllScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
