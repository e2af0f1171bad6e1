// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What each character of the keyboard is called aloud: the letters, the marks, the lam-alef
// pairs, the digits and the signs, by their Arabic names. A pupil who cannot see the next letter
// hears its name, since a lone mark or a sign read out as itself says nothing. A name carries the
// vowel marks a speech synthesizer needs where it would otherwise misread the word.
class LetterNames
{
public:
    // The name of a character, or of a lam-alef pair as one key types it; empty for text the
    // keyboard does not type.
    static QString arabic(const QString &text);

    // The name where there is one, else the text itself (a caption that already names a key,
    // such as the space bar's).
    static QString spoken(const QString &text);

    // The short name a keystroke's cue says, heard whole between two keys at typing pace (a
    // hamza's seat or a tanween by its one distinguishing word, a digit without its ending);
    // the text itself where there is none.
    static QString brief(const QString &text);
};
