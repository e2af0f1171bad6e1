#include "shellscreens.h"

#include "frm_main.h"
#include "frmabout.h"
#include "frmexplainarabic.h"
#include "frmproduct.h"
#include "screendirectory.h"

void ShellScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(ScreenId::MainMenu, [](Stage &stage) -> Screen * {
        auto *menu = new frm_main(stage);
        menu->load();
        return menu;
    });
    directory.enter(ScreenId::About, [](Stage &stage) -> Screen * { return new FrmAbout(stage); });
    directory.enter(
        ScreenId::Product, [](Stage &stage) -> Screen * { return new FrmProduct(stage); });
    directory.enter(
        ScreenId::Hub, [](Stage &stage) -> Screen * { return new FrmExplainArabic(stage); });
}
