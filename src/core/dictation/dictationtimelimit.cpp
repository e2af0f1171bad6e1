// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationtimelimit.h"

#include <algorithm>

namespace {

// Only the space is trimmed: the lines hold no other blank.
QString withoutOuterSpaces(const QString &text)
{
    int first = 0;
    int last = int(text.size());
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

bool DictationTimeLimit::startDictation()
{
    if (m_dictationStarted)
        return false;
    m_dictationStarted = true;
    return true;
}

void DictationTimeLimit::recordingStarted(double length)
{
    m_length = std::clamp(length, 0.0, LongestRecording);
    m_watching = !m_timedOut;
}

void DictationTimeLimit::watchRecording(double position)
{
    if (!m_watching)
        return;
    if (m_length <= position)
        m_counting = true;
}

bool DictationTimeLimit::countUnfinishedSecond(const QString &typed, const QString &line)
{
    if (!m_counting)
        return false;
    // A line typed to its end but not yet entered is not late; the recording's watch starts the
    // count again a second later.
    if (withoutOuterSpaces(typed) == withoutOuterSpaces(line)) {
        m_counting = false;
        return false;
    }
    ++m_timeoutTicks;
    if (m_timeoutTicks < UnfinishedChecksAllowed)
        return false;
    m_timedOut = true;
    stop();
    return true;
}

void DictationTimeLimit::stop()
{
    m_watching = false;
    m_counting = false;
}
