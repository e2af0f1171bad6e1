// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// Enters the game's level chooser and the game in the directory, so that the hub opens the
// chooser and the chooser the game by their ids.
class GameScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
