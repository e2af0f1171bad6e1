#include "allscreens.h"

#include "examscreens.h"
#include "gamescreens.h"
#include "lessonscreens.h"
#include "recordsscreens.h"
#include "shellscreens.h"

void AllScreens::enterInto(ScreenDirectory &directory)
{
    ShellScreens::enterInto(directory);
    RecordsScreens::enterInto(directory);
    LessonScreens::enterInto(directory);
    ExamScreens::enterInto(directory);
    GameScreens::enterInto(directory);
}
