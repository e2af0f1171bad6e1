// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Arabic vowel marks are drawn on the letter before them; a mark with no letter under it (the
// drills of the diacritics lesson, the next character to type, a key cap) would be invisible.
// For display only, such a mark is set on a dotted circle, the usual stand-in for a letter.
class VisibleMarks
{
public:
    static QString forDisplay(const QString &text);
};
