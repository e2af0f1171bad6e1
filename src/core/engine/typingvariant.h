// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How one typing screen runs the shared keystroke procedure: the lesson, the pass test and the
// dictation screens differ only in these few points.
struct TypingVariant
{
    // What the screen does once the last line is completed.
    enum class Finish {
        GradeExercise, // show the graded message and return to the hub
        FinishPassTest, // score, record and possibly unlock the next lesson
    };

    // Completions of a line before the next one is loaded.
    int repetitionsPerLine = 4;
    // On the pass test a completed line hands the lit key over to the first letter of the line
    // now loaded (the same line again or the next one) at once, so the Enter key goes dark; the
    // finger and the caption still show the completion until the next refresh guides to that
    // letter in full.
    bool lightsFirstKeyOfLoadedLine = false;
    // The dictation starts its recording with the first correct character of the exercise.
    bool reportsFirstCorrectCharacter = false;
    Finish finish = Finish::GradeExercise;

    static TypingVariant lesson() { return {}; }
    static TypingVariant passTest() { return { 4, true, false, Finish::FinishPassTest }; }
    static TypingVariant dictation() { return { 1, false, true, Finish::GradeExercise }; }
};
