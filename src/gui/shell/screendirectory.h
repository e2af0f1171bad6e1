// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenid.h"
#include "screenrequest.h"

#include <functional>
#include <map>
#include <type_traits>

class Screen;
class Stage;

// The factories of the screens, entered by the sections at start-up, so that a screen can open
// a screen of another section through the stage without depending on that section.
class ScreenDirectory
{
public:
    using Factory = std::function<Screen *(Stage &, const ScreenRequest &)>;

    // Enters make, called with the stage and, when it takes one, the request the screen is
    // opened with.
    template<typename Make>
    void enter(ScreenId id, Make make)
    {
        if constexpr (std::is_invocable_v<Make, Stage &, const ScreenRequest &>) {
            enterFactory(id, std::move(make));
        } else {
            enterFactory(
                id, [make = std::move(make)](Stage &stage, const ScreenRequest &) -> Screen * {
                    return make(stage);
                });
        }
    }

    // Enters the screen class made from the stage, and from the request when it takes one.
    template<typename ScreenClass>
    void enter(ScreenId id)
    {
        enterFactory(id, [](Stage &stage, const ScreenRequest &request) -> Screen * {
            if constexpr (std::is_constructible_v<ScreenClass, Stage &, const ScreenRequest &>)
                return new ScreenClass(stage, request);
            else
                return new ScreenClass(stage);
        });
    }

    bool contains(ScreenId id) const;

    // A new screen made by the factory entered for id, or nullptr when there is none.
    Screen *create(ScreenId id, Stage &stage, const ScreenRequest &request = {}) const;

private:
    void enterFactory(ScreenId id, Factory factory);

    std::map<ScreenId, Factory> m_factories;
};
