// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "appstate.h"

#include "targetspeed.h"

double AppState::targetSpeed() const
{
    return TargetSpeed::fromAnswer(targetLettersPerMinute);
}

AppState &appState()
{
    static AppState state;
    return state;
}
