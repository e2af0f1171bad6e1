// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "typingscreen.h"

struct Attempt;
class PassTestScore;
class TraineeDatabase;

// The pass test of a lesson: three or four of its sentences, each typed four times with the
// same guidance as the lesson. Finishing it rates the net speed against the trainee's target,
// may open the next lesson and stores the score in the trainee's record.
class PassTestScreen : public TypingScreen
{
    Q_OBJECT
public:
    explicit PassTestScreen(Stage &stage);

protected:
    void finishExercise() override;

private:
    void finishPassTest();
    static bool recordScore(
        TraineeDatabase &trainees, const PassTestScore &score, const Attempt *attempt);
    static void keepScoreForHub(double stored);
};
