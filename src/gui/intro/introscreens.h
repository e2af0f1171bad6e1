// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// Enters the keyboard parts and finger screens in the directory, so that the main menu and the
// keyboard parts screen open them by their ids.
class IntroScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
