#pragma once

class ScreenDirectory;

// The progress section: the progress screen.
class ProgressScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
