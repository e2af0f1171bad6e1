#include "recordsscreens.h"

#include "form1.h"
#include "frmuserstate.h"
#include "screendirectory.h"

void RecordsScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(
        ScreenId::SignIn, [](Stage &stage) -> Screen * { return new FrmUserState(stage); });
    directory.enter(ScreenId::Report, [](Stage &stage) -> Screen * { return new Form1(stage); });
}
