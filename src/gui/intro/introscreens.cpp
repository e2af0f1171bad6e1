#include "introscreens.h"

#include "fingersscreen.h"
#include "keyboardpartsscreen.h"
#include "screendirectory.h"

void IntroScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<KeyboardPartsScreen>(ScreenId::KeyboardParts);
    directory.enter<FingersScreen>(ScreenId::Fingers);
}
