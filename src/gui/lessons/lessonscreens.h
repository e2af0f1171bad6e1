// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ScreenDirectory;

// Enters the lesson screen in the directory, so that the hub opens it by its id.
class LessonScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
