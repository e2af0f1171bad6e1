#pragma once

// Enters the test screens in the screen directory, so that the lesson screen and the hub open
// them by name.
class ExamScreens
{
public:
    static void enterInDirectory();
};
