#include "dictationscreens.h"

#include "frmarabictests.h"
#include "frmexplainarabictests.h"
#include "frmthespeedlevel.h"
#include "screendirectory.h"

void DictationScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(
        ScreenId::Dictation, [](Stage &stage) -> Screen * { return new frmArabicTests(stage); });
    directory.enter(ScreenId::DictationSpeed,
        [](Stage &stage) -> Screen * { return new FrmExplainArabicTests(stage); });
    directory.enter(ScreenId::PassageChooser,
        [](Stage &stage) -> Screen * { return new FrmTheSpeedLevel(stage); });
}
