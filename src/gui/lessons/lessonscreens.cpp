// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonscreens.h"

#include "lessonscreen.h"
#include "screendirectory.h"

void LessonScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<LessonScreen>(ScreenId::Lesson);
}
