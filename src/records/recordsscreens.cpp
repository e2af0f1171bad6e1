/*
 * Registers the sign-in screen and the student report by name. Sign-in reuses a screen a visitor
 * left loaded, while the report is built anew each time.
 */
#include "recordsscreens.h"

#include "form1.h"
#include "frmuserstate.h"
#include "screendirectory.h"

void RecordsScreens::enterInDirectory()
{
    ScreenDirectory::enter(QStringLiteral("FrmUserState"),
        [](Stage &stage) -> Screen * { return FrmUserState::loadedOrNew(stage); });
    ScreenDirectory::enter(
        QStringLiteral("Form1"), [](Stage &stage) -> Screen * { return new Form1(stage); });
}
