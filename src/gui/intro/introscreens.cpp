// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introscreens.h"

#include "fingersscreen.h"
#include "keyboardpartsscreen.h"
#include "screendirectory.h"

// Enters the two intro screens in the directory under their ids, the keyboard parts screen first
// and then the finger screen.
void IntroScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<KeyboardPartsScreen>(ScreenId::KeyboardParts);
    directory.enter<FingersScreen>(ScreenId::Fingers);
}
