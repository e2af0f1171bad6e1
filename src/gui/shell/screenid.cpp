// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenid.h"

#include <iterator>

namespace {

// Each RAQIM_SCREENS entry gives its name here in enum order, so an id's value indexes its name.
#define RAQIM_SCREEN_NAME(id, name) name,
constexpr const char *ScreenNames[] = { RAQIM_SCREENS(RAQIM_SCREEN_NAME) };
#undef RAQIM_SCREEN_NAME

// Stops the build if names and ids differ in count.
static_assert(std::size(ScreenNames) == std::size(AllScreenIds));

} // namespace

QString screenName(ScreenId id)
{
    return QLatin1String(ScreenNames[static_cast<int>(id)]);
}
