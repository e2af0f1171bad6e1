// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The screens name their fonts as they were designed ("Simplified Arabic", "Arial", ...);
// this maps each name once to a font that Debian ships.
class FontSubstitutions
{
public:
    static void install();

    // The font that shows family: the first it is mapped to, or family itself when it is not
    // mapped. Asked for by that name, a font loads at once; asked for by a design name, which
    // no installed font has, Qt first asks fontconfig for fallbacks for the design name and then
    // again for the font it maps to, for each script drawn: for the first text of a run (the
    // keyboard layout's badge), that is a sixth of the start-up. Where the package's fonts are
    // missing, Qt falls back to a font that has the letters.
    static QString face(const QString &family);
};
