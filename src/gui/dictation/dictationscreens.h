// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// The dictation section's screens: the speed chooser, the passage chooser and the dictation.
class DictationScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
