// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// Enters the test screens in the directory, so that the lesson screen and the hub open them by
// their ids.
class PassTestScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
