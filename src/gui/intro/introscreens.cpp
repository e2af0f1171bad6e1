#include "introscreens.h"

#include "frmtesthand.h"
#include "frmtestkeyboard.h"
#include "screendirectory.h"

void IntroScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<FrmTestKeyBoard>(ScreenId::KeyboardParts);
    directory.enter<FrmTestHand>(ScreenId::Fingers);
}
