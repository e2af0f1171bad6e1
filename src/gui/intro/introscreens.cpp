#include "introscreens.h"

#include "frmtesthand.h"
#include "frmtestkeyboard.h"
#include "screendirectory.h"

void IntroScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(ScreenId::KeyboardParts,
        [](Stage &stage) -> Screen * { return new FrmTestKeyBoard(stage); });
    directory.enter(
        ScreenId::Fingers, [](Stage &stage) -> Screen * { return new FrmTestHand(stage); });
}
