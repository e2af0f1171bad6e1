#pragma once

// Makes the sign-in screen and the student report known to the screens that open them by name
// (the main menu and the hub).
class RecordsScreens
{
public:
    static void enterInDirectory();
};
