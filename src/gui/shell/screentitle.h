// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenid.h"

#include <QString>

// What a screen is called where the pupil reads or hears it: the caption of the button that opens
// it where there is one. Assistive tools announce it as the screen opens.
QString screenTitle(ScreenId id);
