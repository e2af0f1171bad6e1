// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "allscreens.h"

#include "dictationscreens.h"
#include "gamescreens.h"
#include "introscreens.h"
#include "lessonscreens.h"
#include "passtestscreens.h"
#include "progressscreens.h"
#include "recordsscreens.h"
#include "shellscreens.h"

// Hands the one directory to each section's own enterInto in turn, shell first and progress last;
// main calls this once, on the stage's directory, before the start-up runs and before any screen
// is opened.
void AllScreens::enterInto(ScreenDirectory &directory)
{
    ShellScreens::enterInto(directory);
    RecordsScreens::enterInto(directory);
    LessonScreens::enterInto(directory);
    PassTestScreens::enterInto(directory);
    DictationScreens::enterInto(directory);
    IntroScreens::enterInto(directory);
    GameScreens::enterInto(directory);
    ProgressScreens::enterInto(directory);
}
