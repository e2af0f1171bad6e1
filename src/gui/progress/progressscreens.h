// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// The progress section: the progress screen.
class ProgressScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
