// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamewordlists.h"
#include "screen.h"

#include <array>

class ImageHotspot;

// The game's level chooser: six drawn level buttons, level 1 at the top right, and the way back
// to the hub. A level leaves its key for the game and opens it.
class GameLevelsScreen : public Screen
{
    Q_OBJECT
public:
    explicit GameLevelsScreen(Stage &stage);

    void activate() override;

    // The caption drawn on the button of level 1 to 6, which is also its accessible name.
    static QString levelCaption(int level);

private:
    void startLevel(int level);

    std::array<ImageHotspot *, GameWordLists::LevelCount> m_levels {};
    ImageHotspot *m_exit;
};
