// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What each finger is called, as the finger screen names it: read out with the next letter, so
// that a pupil who cannot see the lit fingertip hears which finger strikes it.
class FingerNames
{
public:
    // finger is a Finger value (1 to 10); empty for any other.
    static QString arabic(int finger);
};
