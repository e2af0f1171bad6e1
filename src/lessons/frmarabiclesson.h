#pragma once

#include "screen.h"
#include "typingexercise.h"
#include "typinglayout.h"

class ImageHotspot;
class QLabel;
class QTimer;
class TypingPanel;

// The lesson screen: the trainee types the selected lesson's sentences, four times each, with
// the next key lit and the finger marked, and gets a grade at the end.
class FrmArabicLesson : public Screen
{
    Q_OBJECT
public:
    static const QString PassTestCaption;
    static const QString PassTestNote;

    explicit FrmArabicLesson(Stage &stage);

    void activate() override;

    static TypingLayout layout();

    const TypingExercise &exercise() const { return m_exercise; }

Q_SIGNALS:
    // The trainee asked for the pass test of this lesson.
    void passTestRequested();

private:
    void TxtType_KeyPress(QChar character);
    void Timer1_Timer();
    void Timer2_Timer();
    void showGuidance();
    void finishLesson();
    void returnToHub();

    TypingExercise m_exercise;
    TypingPanel *m_panel;
    QTimer *m_clockTimer;
    QTimer *m_refreshTimer;
    ImageHotspot *m_exit;
    ImageHotspot *m_passTest;
    QLabel *m_passTestCaption;
    QStringList m_sentences;
    bool m_started = false;
};
