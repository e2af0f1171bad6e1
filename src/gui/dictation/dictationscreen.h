// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dictationtimelimit.h"
#include "exercisegrade.h"
#include "typingscreen.h"

#include <QPointer>
#include <optional>

class QLabel;
class QProgressBar;
class QTimer;
class SoundOutput;

// The dictation and passage test: a passage, or the sentence exercise, typed line by line, each
// line once. A recording of the text read aloud at the chosen speed starts with the first
// correct character; once it has played, five one-second checks that find the current line
// unfinished end the test. The finished test is graded against 120 letters a minute; it is kept
// in the trainee's history, graded or timed out. Leaving the screen stops the recording.
class DictationScreen : public TypingScreen
{
    Q_OBJECT
public:
    static const QString TimeoutMessage;
    // Named for assistive tools, which read the recording's time by it.
    static const QString RecordingDescription;
    static const QString NoRecordingCaption;
    // Shown in place of the help, with the recording's path, when it is missing, cannot be
    // played, or is missing because the recordings are still being made (the program was started
    // from the build before them, by scripts/run.sh).
    static const QString RecordingMissing;
    static const QString RecordingUnplayable;
    static const QString RecordingBeingMade;

    explicit DictationScreen(Stage &stage);
    ~DictationScreen() override;

    // The recording this test plays, as found in the media folder; empty when there is none.
    QString recordingPath() const { return m_recordingPath; }
    const DictationTimeLimit &timeLimit() const { return m_timeLimit; }

    // Timer3 watches for the recording's end, Timer4 counts unfinished seconds after it; their
    // timers call them, tests call them to move time on exactly.
    void watchRecording();
    void countUnfinishedSecond();

protected:
    void keystrokeHandled(const KeystrokeResult &result) override;
    void finishExercise() override;

private:
    static QString findRecording(QString *sought);
    void tellNoRecording(const QString &what, const QString &why);
    Attempt finishedAttempt(const std::optional<ExerciseGrade> &grade) const;
    void startDictation();
    void syncTimers();
    void showPlayback();

    // The recording looked for (empty when the speed asks for none), and the one found.
    QString m_recordingSought;
    QString m_recordingPath;
    DictationTimeLimit m_timeLimit;
    // The stage's sound output, which may go before this screen when the program ends.
    QPointer<SoundOutput> m_sound;
    bool m_playing = false;
    QTimer *m_timer3;
    QTimer *m_timer4;
    QLabel *m_playerTime;
    QProgressBar *m_playerProgress;
};
