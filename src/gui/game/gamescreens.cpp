#include "gamescreens.h"

#include "gamelevelsscreen.h"
#include "gamescreen.h"
#include "screendirectory.h"

void GameScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<GameLevelsScreen>(ScreenId::GameLevels);
    directory.enter<GameScreen>(ScreenId::Game);
}
