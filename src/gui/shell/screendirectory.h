#pragma once

#include "screenid.h"

#include <functional>
#include <map>

class Screen;
class Stage;

// The factories of the screens, entered by the sections at start-up, so that a screen can open
// a screen of another section through the stage without depending on that section.
class ScreenDirectory
{
public:
    using Factory = std::function<Screen *(Stage &)>;

    void enter(ScreenId id, Factory factory);
    bool contains(ScreenId id) const;

    // A new screen made by the factory entered for id, or nullptr when there is none.
    Screen *create(ScreenId id, Stage &stage) const;

private:
    std::map<ScreenId, Factory> m_factories;
};
