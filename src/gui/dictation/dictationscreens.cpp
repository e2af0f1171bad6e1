#include "dictationscreens.h"

#include "dictationscreen.h"
#include "dictationspeedscreen.h"
#include "passagechooserscreen.h"
#include "screendirectory.h"

void DictationScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<DictationScreen>(ScreenId::Dictation);
    directory.enter<DictationSpeedScreen>(ScreenId::DictationSpeed);
    directory.enter<PassageChooserScreen>(ScreenId::PassageChooser);
}
