#include "passtestscreens.h"

#include "passtestscreen.h"
#include "screendirectory.h"

void PassTestScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<PassTestScreen>(ScreenId::PassTest);
}
