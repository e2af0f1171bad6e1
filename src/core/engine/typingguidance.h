#pragma once

#include "finger.h"
#include "keylighting.h"

#include <QString>

// Everything a typing screen shows, as plain values: the widgets copy it into pixels and the
// timers' state, and never decide anything themselves.
struct TypingGuidance
{
    // The red key pictures (ImgTypePress) and the space-bar mark (Shape2).
    KeyLighting keyboard;
    // Index of the finger dot shown (ShpHand 1 to 10, the Finger value); 0 for none.
    int fingerDot = 0;
    // The next thing to type (Label3): a character, the space bar or the Enter key.
    QString nextLetterCaption;
    // Index of the word label shown red; 0 when no word of the line is red (a line that ends in
    // a space moves the red word past its last word).
    int redWord = 0;
    // The correctly typed beginning of the current line (TxtType and its echo Text2).
    QString typedText;

    int errors = 0; // LblErrors
    int completedLines = 0; // LblNumberSentence, every repetition counted
    int lettersPerMinute = 0; // LblSpeedLetterPerMin, the last full minute
    int wordsPerMinute = 0; // LblSpeedWordPerMin, the last full minute
    QString clockText = QStringLiteral("00:00"); // LblTime
    // Correct characters since the exercise started; spaces count, Enter does not.
    int typedLetterCount = 0;

    // Whether the screen's one-second clock timer should run.
    bool clockRunning = false;
    bool exerciseFinished = false;
};
