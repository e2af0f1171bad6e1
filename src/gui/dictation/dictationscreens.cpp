// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationscreens.h"

#include "dictationscreen.h"
#include "dictationspeedscreen.h"
#include "passagechooserscreen.h"
#include "screendirectory.h"

// Files each of the section's three screen classes in the directory under the ScreenId that
// stage().open uses to reach it.
void DictationScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<DictationScreen>(ScreenId::Dictation);
    directory.enter<DictationSpeedScreen>(ScreenId::DictationSpeed);
    directory.enter<PassageChooserScreen>(ScreenId::PassageChooser);
}
