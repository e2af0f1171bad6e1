// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What became of one typed character.
struct KeystrokeResult
{
    enum class Outcome {
        Ignored, // no exercise is running: nothing counted, nothing inserted
        Accepted, // the expected character: it is appended to the typed text
        LineCompleted, // Enter (or a space) at the end of the line: nothing is inserted
        Refused, // a wrong key: counted as an error and answered with a beep
    };

    Outcome outcome = Outcome::Ignored;
    // A new line (the same sentence again or the next one) replaced the completed one, so the
    // word row must be laid out again.
    bool newLine = false;
    bool exerciseFinished = false;
    // The first correct character of the exercise; the dictation starts its recording here.
    bool firstCorrectCharacter = false;

    bool beep() const { return outcome == Outcome::Refused; }
    bool inserted() const { return outcome == Outcome::Accepted; }
};
