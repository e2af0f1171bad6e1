#include "progressscreens.h"

#include "frmprogress.h"
#include "screendirectory.h"

void ProgressScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<FrmProgress>(ScreenId::Progress);
}
