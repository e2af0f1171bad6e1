/*
 * Enters the Arabic test screen in the screen directory under its name, built on request for a
 * stage.
 */
#include "examscreens.h"

#include "frmarabictest.h"
#include "screendirectory.h"

void ExamScreens::enterInDirectory()
{
    ScreenDirectory::enter(QStringLiteral("FrmArabicTest"),
        [](Stage &stage) -> Screen * { return new FrmArabicTest(stage); });
}
