#pragma once

// Enters the lesson screen in the screen directory, so that the hub opens it by name.
class LessonScreens
{
public:
    static void enterInDirectory();
};
