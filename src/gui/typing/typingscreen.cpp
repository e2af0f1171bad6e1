// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingscreen.h"

#include "appstate.h"
#include "imagehotspot.h"
#include "programsettings.h"
#include "soundoutput.h"
#include "speechpace.h"
#include "stage.h"
#include "twips.h"
#include "typingbox.h"
#include "typingpanel.h"
#include "voiceguide.h"
#include "voicescript.h"

#include <QTimer>

TypingScreen::TypingScreen(Stage &stage, ScreenId id, const QString &backgroundResource,
    const TypingVariant &variant, const TypingLayout &layout, const QFont &wordFont,
    const QStringList &sentences)
    : Screen(stage, id, backgroundResource)
    , m_exercise(variant)
    , m_sentences(sentences)
    , m_keyOffset(layout.keyOffset)
{
    m_panel = new TypingPanel(this, layout, wordFont);
    connect(m_panel->typingBox(), &TypingBox::characterTyped, this, &TypingScreen::typeCharacter);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &TypingScreen::clockTick);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("Timer2"));
    m_refreshTimer->setInterval(500);
    connect(m_refreshTimer, &QTimer::timeout, this, &TypingScreen::refreshTick);
    m_refreshTimer->start();
    m_pauseTimer = new QTimer(this);
    m_pauseTimer->setSingleShot(true);
    m_pauseTimer->setInterval(SpeechPace::PauseMs);
    connect(m_pauseTimer, &QTimer::timeout, this, &TypingScreen::sayPaused);
}

void TypingScreen::addExit(const QRect &exitTwips)
{
    auto *exit = new ImageHotspot(QStringLiteral("ImgExitClick"),
        twipsRect(exitTwips.x(), exitTwips.y(), exitTwips.width(), exitTwips.height()),
        QStringLiteral("خروج"), this);
    connect(exit, &QAbstractButton::clicked, this, &TypingScreen::returnToHub);
    addClickable(exit);
    // The typing box keeps the keys, and every character is typing: a key that types nothing
    // leaves, for a pupil without a mouse.
    addKeyFor(Qt::Key_F10, exit);
}

void TypingScreen::keepKeysOnTypingBox()
{
    // Nothing else on the screen may take the focus, by click or by Tab; the screen itself hands
    // it on to the typing box, so that activating the window gives it back there too.
    QWidget *typingBox = m_panel->typingBox();
    for (QWidget *child : findChildren<QWidget *>()) {
        if (child != typingBox)
            child->setFocusPolicy(Qt::NoFocus);
    }
    setFocusProxy(typingBox);
}

void TypingScreen::activate()
{
    // The screen's own controls are all in place by now, whatever the subclass added.
    keepKeysOnTypingBox();
    for (QWidget *clickable : std::as_const(m_clickables))
        stage().applyHandCursor(clickable);
    // An exercise starts once per opening: coming back to the screen (after a message, say)
    // must neither restart the trainee's work nor move the key pictures again.
    if (!m_started) {
        m_started = true;
        // Once the screen has shown: the sound system starts now rather than on the first
        // wrong key.
        QTimer::singleShot(0, this, [this] { stage().sound().prepare(); });
        m_panel->moveKeyPictures(m_keyOffset);
        m_panel->preparePictures();
        keepBackground();
        m_exercise.start(m_sentences);
        m_panel->showLine(m_exercise.text().words(), m_exercise.text().line);
        showGuidance();
        stage().voice().speak(VoiceScript::lineStarted(m_exercise.text().line));
        m_pauseTimer->start();
    }
    m_panel->typingBox()->setFocus(Qt::OtherFocusReason);
}

void TypingScreen::showGuidance()
{
    m_panel->show(m_exercise.guidance());
    if (m_exercise.guidance().clockRunning) {
        if (!m_clockTimer->isActive())
            m_clockTimer->start();
    } else {
        m_clockTimer->stop();
    }
}

void TypingScreen::typeCharacter(QChar character)
{
    const KeystrokeResult result = m_exercise.keystroke(character);
    if (result.outcome == KeystrokeResult::Outcome::Ignored)
        return;
    if (!m_firstKeyAt.isValid())
        m_firstKeyAt = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
    if (result.beep()) {
        if (stage().settings().wrongKeyBeep())
            stage().sound().beep();
        m_panel->showStruck(character);
    }
    if (result.newLine)
        m_panel->showLine(m_exercise.text().words(), m_exercise.text().line);
    showGuidance();
    stage().voice().speak(
        VoiceScript::keystroke(result, character, m_exercise.guidance(), m_exercise.text().line));
    // A wrong key's cue names the finger already.
    if (result.outcome == KeystrokeResult::Outcome::Refused)
        m_pauseTimer->stop();
    else
        m_pauseTimer->start();
    keystrokeHandled(result);
    if (result.exerciseFinished) {
        stopTimers();
        finishExercise();
    }
}

void TypingScreen::endExercise()
{
    stopTimers();
    finishExercise();
}

void TypingScreen::clockTick()
{
    m_exercise.clockTick();
    showGuidance();
}

void TypingScreen::refreshTick()
{
    m_exercise.refreshTick();
    m_panel->show(m_exercise.guidance());
}

void TypingScreen::stopTimers()
{
    m_clockTimer->stop();
    m_refreshTimer->stop();
    m_pauseTimer->stop();
}

void TypingScreen::sayPaused()
{
    // Not from behind another screen.
    if (stage().current() == this)
        stage().voice().speak(VoiceScript::paused(m_exercise.guidance(), m_exercise.text().line));
}

void TypingScreen::returnToHub()
{
    stopTimers();
    stage().open(ScreenId::Hub, Stage::Opening::Instead);
}

Attempt TypingScreen::attempt(Attempt::Kind kind, const QString &item) const
{
    const TypingClock &clock = m_exercise.clock();
    const TypingGuidance &guidance = m_exercise.guidance();
    Attempt attempt;
    attempt.kind = kind;
    attempt.item = item;
    attempt.seconds = clock.minutes * 60 + clock.seconds;
    // An exercise ended before its first key began when it ended.
    attempt.startedAt = m_firstKeyAt.isValid()
        ? m_firstKeyAt
        : QDateTime::fromSecsSinceEpoch(
            QDateTime::currentSecsSinceEpoch() - attempt.seconds, Qt::UTC);
    attempt.typedLetters = guidance.typedLetterCount;
    attempt.errors = guidance.errors;
    attempt.netLettersPerMinute
        = Attempt::netSpeed(attempt.typedLetters, attempt.errors, attempt.seconds);
    attempt.keys = m_exercise.statistics();
    return attempt;
}
