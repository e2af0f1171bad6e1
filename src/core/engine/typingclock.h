// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The exercise clock and the per-minute speed figures. It starts with the first key of the
// exercise and is advanced once a second by the screen's timer.
class TypingClock
{
public:
    // Starts the clock if it has not started yet; a stopped clock stays stopped.
    void start();
    void stop() { m_running = false; }

    // One second passed. On every full minute the counts of that minute become the shown
    // speeds and counting starts again.
    void tick();

    void countLetter() { ++lettersThisMinute; }
    void countWord() { ++wordsThisMinute; }

    bool isStarted() const { return started; }
    bool isRunning() const { return m_running; }
    // The clock as the trainee reads it: "00:00" until the first tick.
    QString text() const { return format(minutes, seconds); }

    // Minutes and seconds as two-digit numbers joined by ":"; minutes of three digits or more
    // are written in full (100:00).
    static QString format(int minutes, int seconds);

    bool started = false;
    int minutes = 0;
    int seconds = 0;
    int lettersThisMinute = 0;
    int wordsThisMinute = 0;
    // The speeds of the last completed minute; 0 during the first minute.
    int lettersPerMinute = 0;
    int wordsPerMinute = 0;

private:
    bool m_running = false;
};
