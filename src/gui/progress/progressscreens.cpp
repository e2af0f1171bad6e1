// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressscreens.h"

#include "progressscreen.h"
#include "screendirectory.h"

void ProgressScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<ProgressScreen>(ScreenId::Progress);
}
