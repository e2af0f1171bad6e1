// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screendirectory.h"

// Entering an id again replaces its earlier factory, since the map holds one factory per id.
void ScreenDirectory::enterFactory(ScreenId id, Factory factory)
{
    m_factories[id] = std::move(factory);
}

bool ScreenDirectory::contains(ScreenId id) const
{
    return m_factories.count(id) > 0;
}

Screen *ScreenDirectory::create(ScreenId id, Stage &stage, const ScreenRequest &request) const
{
    const auto entry = m_factories.find(id);
    // An id never entered, or one entered with an empty factory, gives nullptr rather than a call
    // to an empty std::function.
    if (entry == m_factories.end() || !entry->second)
        return nullptr;
    return entry->second(stage, request);
}
