#include "lessonscreens.h"

#include "frmarabiclesson.h"
#include "screendirectory.h"

void LessonScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<FrmArabicLesson>(ScreenId::Lesson);
}
