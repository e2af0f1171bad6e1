// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamelevelsscreen.h"

#include "appstate.h"
#include "imagehotspot.h"
#include "stage.h"
#include "twips.h"

namespace {

// Level 1 at the top right, level 2 at the top left, then 3 and 4, then 5 and 6.
const std::array<QRect, GameWordLists::LevelCount> LevelButtons {
    QRect(5160, 2160, 4455, 1335),
    QRect(480, 2160, 4455, 1335),
    QRect(5160, 4080, 4455, 1335),
    QRect(360, 4080, 4455, 1335),
    QRect(5160, 6000, 4455, 1335),
    QRect(360, 6000, 4455, 1335),
};

// Converts a design rectangle in twips to pixels by passing its corner and size to twipsRect.
QRect toPixels(const QRect &twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

QString GameLevelsScreen::levelCaption(int level)
{
    return GameWordLists::levelCaption(level);
}

GameLevelsScreen::GameLevelsScreen(Stage &stage)
    : Screen(stage, ScreenId::GameLevels, QStringLiteral(":/assets/gamelevels.svg"))
{
    // Levels count from 1, so level minus one indexes both LevelButtons and m_levels; level 1
    // takes the top-right rectangle.
    for (int level = 1; level <= GameWordLists::LevelCount; ++level) {
        auto *button = new ImageHotspot(QStringLiteral("ImgLevel%1").arg(level),
            toPixels(LevelButtons.at(size_t(level - 1))), levelCaption(level), this);
        // The level is captured by value, so each button starts its own level and not the loop's
        // last one.
        connect(button, &QAbstractButton::clicked, this, [this, level] { startLevel(level); });
        m_levels[size_t(level - 1)] = button;
    }
    m_exit = new ImageHotspot(
        QStringLiteral("ImgExit"), twipsRect(9120, 7920, 2415, 615), QStringLiteral("خروج"), this);
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::Hub, Stage::Opening::Instead); });
    setExit(m_exit);
}

// Gives every level button and the exit the stage's hand cursor.
void GameLevelsScreen::activate()
{
    for (ImageHotspot *level : m_levels)
        stage().applyHandCursor(level);
    stage().applyHandCursor(m_exit);
}

void GameLevelsScreen::startLevel(int level)
{
    // The key has to be set before the game opens, because the game screen reads it to choose its
    // word list; a key that names no level falls back to list 1 there.
    appState().gameLevelKey = GameWordLists::levelKey(level);
    stage().open(ScreenId::Game, Stage::Opening::Instead);
}
