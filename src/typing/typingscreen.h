#pragma once

#include "screen.h"
#include "typingexercise.h"
#include "typinglayout.h"

class ImageHotspot;
class QTimer;
class TypingPanel;

// A screen on which the trainee types an exercise line by line: the lesson and the pass test.
// It turns key events and its two timers into calls on the exercise and shows the guidance;
// what happens once the last line is done is the screen's own.
class TypingScreen : public Screen
{
    Q_OBJECT
public:
    TypingScreen(Stage &stage, const QString &name, const QString &backgroundResource,
        const TypingVariant &variant, const TypingLayout &layout, const QFont &wordFont,
        const QStringList &sentences);

    void activate() override;

    const TypingExercise &exercise() const { return m_exercise; }

protected:
    // The exit button; exitTwips is its place on the screen's background picture.
    void addExit(const QRect &exitTwips);
    // Widgets that take the hand cursor on every activation, besides the exit button.
    void addClickable(QWidget *clickable) { m_clickables.append(clickable); }

    // The last line is done; the clock has stopped.
    virtual void finishExercise() = 0;
    // Closes the screen: the hub behind it becomes current again or, when the screen was
    // opened on its own, the main menu opens.
    void returnToHub();

    TypingPanel &panel() const { return *m_panel; }

private:
    void TxtType_KeyPress(QChar character);
    void Timer1_Timer();
    void Timer2_Timer();
    void showGuidance();
    void stopTimers();

    TypingExercise m_exercise;
    QStringList m_sentences;
    QPoint m_keyOffset;
    TypingPanel *m_panel;
    QTimer *m_clockTimer;
    QTimer *m_refreshTimer;
    QList<QWidget *> m_clickables;
    bool m_started = false;
};
