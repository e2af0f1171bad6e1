/*
 * Drives a typing exercise screen. The panel's typing box sends each character to
 * TxtType_KeyPress, which feeds the exercise, beeps when told to and redraws the guidance. A
 * one-second clock timer and a half-second refresh timer tick the exercise as well. activate
 * starts the exercise only on the first activation. Both the exit button and a finished exercise
 * stop both timers.
 */
#include "typingscreen.h"

#include "appstate.h"
#include "beeper.h"
#include "frm_main.h"
#include "imagehotspot.h"
#include "stage.h"
#include "twips.h"
#include "typingbox.h"
#include "typingpanel.h"

#include <QTimer>

TypingScreen::TypingScreen(Stage &stage, const QString &name, const QString &backgroundResource,
    const TypingVariant &variant, const TypingLayout &layout, const QFont &wordFont,
    const QStringList &sentences)
    : Screen(stage, name, backgroundResource)
    , m_exercise(variant)
    , m_sentences(sentences)
    , m_keyOffset(layout.keyOffset)
{
    m_panel = new TypingPanel(this, layout, wordFont);
    connect(
        m_panel->typingBox(), &TypingBox::characterTyped, this, &TypingScreen::TxtType_KeyPress);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    // The clock runs only while the guidance says so (see showGuidance). The refresh timer starts
    // here and runs until stopTimers.
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &TypingScreen::Timer1_Timer);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("Timer2"));
    m_refreshTimer->setInterval(500);
    connect(m_refreshTimer, &QTimer::timeout, this, &TypingScreen::Timer2_Timer);
    m_refreshTimer->start();
}

void TypingScreen::addExit(const QRect &exitTwips)
{
    auto *exit = new ImageHotspot(QStringLiteral("ImgExitClick"),
        twipsRect(exitTwips.x(), exitTwips.y(), exitTwips.width(), exitTwips.height()),
        QStringLiteral("خروج"), this);
    connect(exit, &QAbstractButton::clicked, this, &TypingScreen::returnToHub);
    addClickable(exit);
}

void TypingScreen::activate()
{
    // The hand cursor is set again on each activation, for the exit button and for every widget
    // added through addClickable.
    for (QWidget *clickable : std::as_const(m_clickables))
        stage().applyHandCursor(clickable);
    // An exercise starts once per opening: coming back to the screen (after a message, say)
    // must neither restart the trainee's work nor move the key pictures again.
    if (!m_started) {
        m_started = true;
        m_panel->moveKeyPictures(m_keyOffset);
        m_exercise.start(m_sentences);
        // The shared typed-letter count resets with each new exercise. After that it follows the
        // guidance on every keystroke that is not ignored.
        appState().TypedLetterCount = 0;
        m_panel->showLine(m_exercise.text().ExamWords());
        showGuidance();
    }
    // Focus goes back to the typing box on every activation, so keystrokes keep reaching
    // TxtType_KeyPress.
    m_panel->typingBox()->setFocus(Qt::OtherFocusReason);
}

void TypingScreen::showGuidance()
{
    m_panel->show(m_exercise.guidance());
    if (m_exercise.guidance().clockRunning) {
        // The clock is started only when it is idle, because QTimer::start on a running timer
        // restarts it and would cut the current second short.
        if (!m_clockTimer->isActive())
            m_clockTimer->start();
    } else {
        m_clockTimer->stop();
    }
}

void TypingScreen::TxtType_KeyPress(QChar character)
{
    const KeystrokeResult result = m_exercise.keystroke(character);
    // An ignored key changes nothing: no beep, no count update and no redraw.
    if (result.outcome == KeystrokeResult::Outcome::Ignored)
        return;
    if (result.beep())
        Beeper::instance().beep();
    appState().TypedLetterCount = qint16(m_exercise.guidance().typedLetterCount);
    if (result.newLine)
        m_panel->showLine(m_exercise.text().ExamWords());
    showGuidance();
    // The timers stop before finishExercise, so the subclass finds the clock already stopped, as
    // its declaration promises.
    if (result.exerciseFinished) {
        stopTimers();
        finishExercise();
    }
}

void TypingScreen::Timer1_Timer()
{
    m_exercise.clockTick();
    showGuidance();
}

void TypingScreen::Timer2_Timer()
{
    m_exercise.refreshTick();
    // The refresh tick only redraws the guidance. Unlike showGuidance, it leaves the clock timer
    // as it is.
    m_panel->show(m_exercise.guidance());
}

void TypingScreen::stopTimers()
{
    m_clockTimer->stop();
    m_refreshTimer->stop();
}

void TypingScreen::returnToHub()
{
    stopTimers();
    // The stage is taken into a local before close, which destroys this screen. After that only
    // host may be used.
    Stage &host = stage();
    // The hub stays open behind the exercise; opened on its own, the exercise returns to the
    // menu.
    host.close(this);
    if (!host.current())
        frm_main::open(host);
}
