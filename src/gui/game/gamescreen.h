// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempt.h"
#include "fallclock.h"
#include "fallingwordsgame.h"
#include "screen.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <array>

class FallingWord;
class FallingWordsRun;
class ImageHotspot;
class KeyedStatusBar;
class QLabel;
class QTimer;
class TypingBox;

// The falling-words game on the word list chosen on the level chooser. The screen turns its two
// timers and the keys into calls on the game and draws what the game holds: the four word
// slots, the space-bar hint and the status bar. The fall timer runs no faster than the display
// shows pictures: each of its ticks moves the words by as many fall steps as the stage's
// interval fits into the time passed, and draws them once. While a message box is open over the
// game both timers stand still, so no word falls unseen behind it and the game ends only once. A
// game played to its end is kept in the trainee's history.
class GameScreen : public Screen
{
    Q_OBJECT
public:
    static const QString SpaceBarHint;
    static const QString ExitPanelText;
    static const QString ExitQuestion;
    // How assistive tools tell the falling words from the other labels.
    static const QString FallingWordDescription;
    // What assistive tools call a slot with no word falling in it.
    static const QString EmptySlotName;

    explicit GameScreen(Stage &stage);
    // A game on a run of its own: tests give one with a fixed seed.
    GameScreen(Stage &stage, FallingWordsRun &run);

    // The program's run: one source of random draws, seeded from the clock at the first game,
    // and one drop counter for every game until the program ends.
    static FallingWordsRun &programRun();

    // Runs when the game opens and again whenever a message box over it closes without ending
    // the game: the half-typed word is dropped and the timers run on.
    void activate() override;

    const FallingWordsGame &game() const { return m_game; }

    // The drop timer's tick, and one fall step of the game, each once. Tests call them to move
    // the game on exactly.
    void dropWord();
    void fallOneStep();

    // The time between two pictures of the display the game is on, in milliseconds: the fall
    // timer's shortest interval.
    int frameInterval() const;

    // Back to the hub; the game closes.
    void returnToHub();

private:
    void typeCharacter(QChar character);
    void statusPanelClicked(int index);
    // Shows a message box over the game with both timers stopped.
    // The game stands still while a message box is open.
    void tell(const QString &message);
    bool ask(const QString &question);
    // The fall timer: the fall steps due since the last, drawn once.
    void fallFrame();
    void fall(int steps);
    void showSlot(int slot);
    void showTypedWord();
    void showCounters();
    void applyIntervals();
    void stopTimers();
    void keepKeysOnTypingBox();
    void styleStatusBar();
    // The game as the trainee's history keeps it: the time played (messages aside), the keys of
    // the words typed, the words caught as its score.
    Attempt finishedAttempt() const;

    FallingWordsGame m_game;
    std::array<FallingWord *, FallingWordsGame::SlotCount> m_words {};
    QLabel *m_spaceBar;
    TypingBox *m_input;
    ImageHotspot *m_exit;
    KeyedStatusBar *m_statusBar;
    QTimer *m_dropTimer;
    QTimer *m_fallTimer;
    bool m_messageOpen = false;
    QDateTime m_startedAt;
    QElapsedTimer m_playing;
    QElapsedTimer m_frames;
    FallClock m_fallClock;
    qint64 m_playedMs = 0;
};
