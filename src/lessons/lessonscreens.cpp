/*
 * Registers the lesson screen under its name; each request builds a new one.
 */
#include "lessonscreens.h"

#include "frmarabiclesson.h"
#include "screendirectory.h"

void LessonScreens::enterInDirectory()
{
    ScreenDirectory::enter(QStringLiteral("FrmArabicLesson"),
        [](Stage &stage) -> Screen * { return new FrmArabicLesson(stage); });
}
