#include "lessonscreens.h"

#include "lessonscreen.h"
#include "screendirectory.h"

void LessonScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<LessonScreen>(ScreenId::Lesson);
}
