#include "examscreens.h"

#include "frmarabictest.h"
#include "screendirectory.h"

void ExamScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(
        ScreenId::PassTest, [](Stage &stage) -> Screen * { return new FrmArabicTest(stage); });
}
