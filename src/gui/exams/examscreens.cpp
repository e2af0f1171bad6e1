/*
 * Enters the Arabic test form in the directory under the pass-test id.
 */
#include "examscreens.h"

#include "frmarabictest.h"
#include "screendirectory.h"

void ExamScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<FrmArabicTest>(ScreenId::PassTest);
}
