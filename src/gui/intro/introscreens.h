#pragma once

class ScreenDirectory;

// Enters the keyboard parts and finger screens in the directory, so that the main menu and the
// keyboard parts screen open them by their ids.
class IntroScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
