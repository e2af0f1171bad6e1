#include "progressscreens.h"

#include "frmprogress.h"
#include "screendirectory.h"

void ProgressScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(
        ScreenId::Progress, [](Stage &stage) -> Screen * { return new FrmProgress(stage); });
}
