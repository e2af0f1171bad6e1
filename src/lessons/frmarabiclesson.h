#pragma once

#include "typingscreen.h"

class QLabel;

// The lesson screen: the trainee types the selected lesson's sentences, four times each, with
// the next key lit and the finger marked, and gets a grade at the end.
class FrmArabicLesson : public TypingScreen
{
    Q_OBJECT
public:
    static const QString PassTestCaption;
    static const QString PassTestNote;

    explicit FrmArabicLesson(Stage &stage);

Q_SIGNALS:
    // The trainee asked for the pass test of this lesson.
    void passTestRequested();

protected:
    void finishExercise() override;

private:
    void openPassTest();
};
