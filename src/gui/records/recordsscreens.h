// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// Enters the sign-in screen and the student report in the directory, so that the main menu and
// the hub open them by their ids.
class RecordsScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
