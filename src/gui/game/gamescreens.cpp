// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamescreens.h"

#include "gamelevelsscreen.h"
#include "gamescreen.h"
#include "screendirectory.h"

void GameScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<GameLevelsScreen>(ScreenId::GameLevels);
    directory.enter<GameScreen>(ScreenId::Game);
}
