#include "gamescreens.h"

#include "frmarabicgame.h"
#include "frmexplainarabicgames.h"
#include "screendirectory.h"

void GameScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<FrmExplainArabicGames>(ScreenId::GameLevels);
    directory.enter<FrmArabicGame>(ScreenId::Game);
}
