#include "lessonscreens.h"

#include "frmarabiclesson.h"
#include "screendirectory.h"

void LessonScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter(
        ScreenId::Lesson, [](Stage &stage) -> Screen * { return new FrmArabicLesson(stage); });
}
