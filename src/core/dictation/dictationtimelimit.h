// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The time limit of a dictation: the recording starts with the first correct character of the
// test, at most once; once it has played to its end, every one-second check that finds the
// current line unfinished counts, and the fifth ends the test. Checks that find the line typed
// but not yet entered are not counted, and the count is never reset, so the five need not come
// one after another. The screen forwards its two one-second checks (one watching the recording,
// one counting) and the player's position, and runs the timers while watching() and counting() say.
class DictationTimeLimit
{
public:
    static constexpr int UnfinishedChecksAllowed = 5;
    // A longer recording counts as this long: the time-out count starts once it has played.
    static constexpr double LongestRecording = 1000.0;

    // The first correct character of the test: true the one time the dictation is to start
    // (the recording's watch goes from "start" to "end").
    bool startDictation();
    bool dictationStarted() const { return m_dictationStarted; }

    // The recording plays; length is what the player reports after being asked for a position
    // far beyond any end, so it never exceeds LongestRecording.
    void recordingStarted(double length);
    double recordingLength() const { return m_length; }

    // Watches the recording, with the player's position in seconds: its end starts the count.
    void watchRecording(double position);
    // Counts a second with the typed text and the current line: true when it ended the test.
    bool countUnfinishedSecond(const QString &typed, const QString &line);

    // The test is over for another reason (the last line was entered): nothing is watched or
    // counted any more.
    void stop();

    bool watching() const { return m_watching; }
    bool counting() const { return m_counting; }
    bool timedOut() const { return m_timedOut; }
    int unfinishedChecks() const { return m_timeoutTicks; }

private:
    bool m_dictationStarted = false;
    bool m_watching = false;
    bool m_counting = false;
    bool m_timedOut = false;
    double m_length = 0.0;
    int m_timeoutTicks = 0;
};
