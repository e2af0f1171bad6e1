#include "shellscreens.h"

#include "frm_main.h"
#include "frmabout.h"
#include "frmexplainarabic.h"
#include "frmproduct.h"
#include "frmsettings.h"
#include "screendirectory.h"

void ShellScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(ScreenId::MainMenu, [](Stage &stage) -> Screen * {
        auto *menu = new frm_main(stage);
        menu->load();
        return menu;
    });
    directory.enter<FrmAbout>(ScreenId::About);
    directory.enter<FrmProduct>(ScreenId::Product);
    directory.enter<FrmExplainArabic>(ScreenId::Hub);
    directory.enter<FrmSettings>(ScreenId::Settings);
}
