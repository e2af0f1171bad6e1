#pragma once

#include <QString>
#include <functional>

class Screen;
class Stage;

// Where a screen finds the screens it opens by name. Sections that live outside the shell
// (records, lessons, tests, games) enter their screens here at start-up, so that the shell's
// menu and hub can open them without depending on those sections. Opening a screen that no
// section has entered does nothing.
class ScreenDirectory
{
public:
    using Factory = std::function<Screen *(Stage &)>;

    static void enter(const QString &name, Factory factory);
    static void remove(const QString &name);
    static bool contains(const QString &name);

    // A screen made by the factory entered under name, or nullptr when there is none.
    static Screen *create(const QString &name, Stage &stage);
};
