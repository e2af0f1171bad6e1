#include "progressscreens.h"

#include "progressscreen.h"
#include "screendirectory.h"

void ProgressScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<ProgressScreen>(ScreenId::Progress);
}
