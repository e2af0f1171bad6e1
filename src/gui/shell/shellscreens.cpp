// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shellscreens.h"

#include "aboutscreen.h"
#include "hubscreen.h"
#include "mainmenuscreen.h"
#include "productscreen.h"
#include "screendirectory.h"
#include "settingsscreen.h"

// Registers the shell's five screens with the directory under their ids. The main menu gets a
// factory of its own that calls load() on the new screen before returning it; the other four are
// made from their type alone.
void ShellScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(ScreenId::MainMenu, [](Stage &stage) -> Screen * {
        auto *menu = new MainMenuScreen(stage);
        menu->load();
        return menu;
    });
    directory.enter<AboutScreen>(ScreenId::About);
    directory.enter<ProductScreen>(ScreenId::Product);
    directory.enter<HubScreen>(ScreenId::Hub);
    directory.enter<SettingsScreen>(ScreenId::Settings);
}
