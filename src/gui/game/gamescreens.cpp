#include "gamescreens.h"

#include "frmarabicgame.h"
#include "frmexplainarabicgames.h"
#include "screendirectory.h"

void GameScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(ScreenId::GameLevels,
        [](Stage &stage) -> Screen * { return new FrmExplainArabicGames(stage); });
    directory.enter(
        ScreenId::Game, [](Stage &stage) -> Screen * { return new FrmArabicGame(stage); });
}
