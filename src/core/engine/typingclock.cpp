#include "typingclock.h"

void TypingClock::start()
{
    if (ClockStarted)
        return;
    ClockStarted = true;
    m_running = true;
}

void TypingClock::tick()
{
    if (!m_running)
        return;
    ++ClockSeconds;
    if (ClockSeconds == 60) {
        SpeedLetterPerMin = LettersThisMinute;
        LettersThisMinute = 0;
        SpeedWordPerMin = WordsThisMinute;
        WordsThisMinute = 0;
        ClockSeconds = 0;
        ++ClockMinutes;
    }
}

QString TypingClock::format(int minutes, int seconds)
{
    return QStringLiteral("%1:%2")
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}
