#include "dictationscreens.h"

#include "frmarabictests.h"
#include "frmexplainarabictests.h"
#include "frmthespeedlevel.h"
#include "screendirectory.h"

void DictationScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<frmArabicTests>(ScreenId::Dictation);
    directory.enter<FrmExplainArabicTests>(ScreenId::DictationSpeed);
    directory.enter<FrmTheSpeedLevel>(ScreenId::PassageChooser);
}
