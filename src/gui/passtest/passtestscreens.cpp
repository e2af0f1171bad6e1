// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passtestscreens.h"

#include "passtestscreen.h"
#include "screendirectory.h"

void PassTestScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<PassTestScreen>(ScreenId::PassTest);
}
