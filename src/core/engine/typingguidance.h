// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "finger.h"
#include "keylighting.h"

#include <QString>

// Everything a typing screen shows, as plain values: the widgets copy it into pixels and the
// timers' state, and never decide anything themselves.
struct TypingGuidance
{
    // The keys lit red on the drawn keyboard, the space bar's mark among them.
    KeyLighting keyboard;
    // The finger marked on the drawn hands, as its Finger value (1 to 10); 0 for none.
    int fingerDot = 0;
    // The next thing to type: a character, the space bar or the Enter key.
    QString nextLetterCaption;
    // Index of the word label shown red; 0 when no word of the line is red (a line that ends in
    // a space moves the red word past its last word).
    int redWord = 0;
    // The correctly typed beginning of the current line, as the echo of the line shows it.
    QString typedText;

    int errors = 0;
    int completedLines = 0; // every repetition counted
    int lettersPerMinute = 0; // over the last full minute
    int wordsPerMinute = 0; // over the last full minute
    QString clockText = QStringLiteral("00:00"); // minutes and seconds since the first key
    // Correct characters since the exercise started; spaces count, Enter does not.
    int typedLetterCount = 0;

    // Whether the screen's one-second clock timer should run.
    bool clockRunning = false;
    bool exerciseFinished = false;
};
