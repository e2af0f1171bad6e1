#pragma once

class ScreenDirectory;

// The dictation section's screens: the speed chooser, the passage chooser and the dictation.
class DictationScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
