// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingclock.h"

void TypingClock::start()
{
    // Once started stays true, a later start does nothing, so a clock stopped at the end of the
    // exercise is never restarted.
    if (started)
        return;
    started = true;
    m_running = true;
}

void TypingClock::tick()
{
    if (!m_running)
        return;
    ++seconds;
    // For example, 95 letters typed in the first minute show as 95 from 01:00 until 02:00.
    if (seconds == 60) {
        lettersPerMinute = lettersThisMinute;
        lettersThisMinute = 0;
        wordsPerMinute = wordsThisMinute;
        wordsThisMinute = 0;
        seconds = 0;
        ++minutes;
    }
}

QString TypingClock::format(int minutes, int seconds)
{
    // The field width of 2 pads with zeros: format(5, 7) gives "05:07".
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}
