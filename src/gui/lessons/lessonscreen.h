// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenrequest.h"
#include "typingscreen.h"

class QLabel;

// The lesson screen: the trainee types the selected lesson's sentences, four times each, with
// the next key lit and the finger marked, and gets a grade at the end. It also runs the weak-key
// practice the progress screen makes, in place of a lesson. The finished exercise is kept in the
// trainee's history.
class LessonScreen : public TypingScreen
{
    Q_OBJECT
public:
    static const QString PassTestCaption;
    static const QString PassTestNote;
    static const QString PracticeNote;

    // Types the selected lesson, or the weak-key practice the request holds.
    explicit LessonScreen(Stage &stage, const ScreenRequest &request = {});

    // Whether the screen types a weak-key practice rather than a lesson.
    bool isPractice() const { return m_practice; }

Q_SIGNALS:
    // The trainee asked for the pass test of this lesson.
    void passTestRequested();

protected:
    void finishExercise() override;

private:
    void openPassTest();

    bool m_practice;
};
