// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempt.h"
#include "screen.h"
#include "typingexercise.h"
#include "typinglayout.h"

#include <QDateTime>

class ImageHotspot;
class QTimer;
class TypingPanel;

// A screen on which the trainee types an exercise line by line: the lesson, the pass test and
// the dictation. It turns key events and its two timers into calls on the exercise and shows
// the guidance; what happens once the last line is done is the screen's own.
//
// The hidden typing box keeps the keyboard focus whatever the trainee clicks on the screen: a
// click on the keyboard picture, the words or the counters must never silence the keys.
class TypingScreen : public Screen
{
    Q_OBJECT
public:
    TypingScreen(Stage &stage, ScreenId id, const QString &backgroundResource,
        const TypingVariant &variant, const TypingLayout &layout, const QFont &wordFont,
        const QStringList &sentences);

    void activate() override;

    const TypingExercise &exercise() const { return m_exercise; }

    // The clock (Timer1) and the guidance refresh (Timer2), each once. Their timers call them;
    // tests call them to move time on exactly.
    void clockTick();
    void refreshTick();

    // Ends the exercise from outside, as a time limit does: the timers stop and the screen's
    // finish runs as if the last line had been completed.
    void endExercise();

protected:
    // The exit button; exitTwips is its place on the screen's background picture.
    void addExit(const QRect &exitTwips);
    // Widgets that take the hand cursor on every activation, besides the exit button.
    void addClickable(QWidget *clickable) { m_clickables.append(clickable); }

    // Each keystroke the exercise took in (not the ignored ones), after the screen shows it.
    virtual void keystrokeHandled(const KeystrokeResult &) { }
    // The last line is done, or the exercise was ended from outside; the timers have stopped.
    virtual void finishExercise() = 0;
    // Closes the screen and returns to the hub: the hub behind it becomes current again or,
    // when it is no longer open, a new hub opens.
    void returnToHub();

    TypingPanel &panel() const { return *m_panel; }

    // The exercise so far as the trainee's history keeps it: when its first key was pressed, its
    // clock, its counts and its keys. The screen adds the score and the target it measured.
    Attempt attempt(Attempt::Kind kind, const QString &item) const;

private:
    void typeCharacter(QChar character);
    void showGuidance();
    void stopTimers();
    void sayPaused();
    void keepKeysOnTypingBox();

    TypingExercise m_exercise;
    QStringList m_sentences;
    QPoint m_keyOffset;
    TypingPanel *m_panel;
    QTimer *m_clockTimer;
    QTimer *m_refreshTimer;
    // Runs from each right key: when it runs out the pupil has paused, and hears the next key's
    // finger.
    QTimer *m_pauseTimer;
    QList<QWidget *> m_clickables;
    bool m_started = false;
    QDateTime m_firstKeyAt;
};
