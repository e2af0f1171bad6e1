#pragma once

class ScreenDirectory;

// Enters the screens of every section in the directory: what the program can open.
class AllScreens
{
public:
    static void enterInto(ScreenDirectory &directory);
};
