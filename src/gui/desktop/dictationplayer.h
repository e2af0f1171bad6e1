// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

class QAudioSink;
class SoundFileStream;

// Plays one dictation recording and tells where it is. libsndfile decodes the file; a
// QAudioSink plays it when the system has a sound output, and the position is then the sound
// played so far. Without an output (or when the output will not take the recording) a clock
// keeps the time instead, so that a time limit runs out alike on a machine without sound.
// Positions are in seconds from the start of the recording.
class DictationPlayer : public QObject
{
    Q_OBJECT
public:
    // Milliseconds from some fixed moment.
    using Clock = std::function<qint64()>;

    // A null device plays nothing and keeps time by the clock.
    explicit DictationPlayer(const QAudioDevice &device, QObject *parent = nullptr);
    ~DictationPlayer() override;

    // Tests move time on themselves; the default is the wall clock.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Stops what plays and opens path; false, with no recording loaded, when it is missing or
    // not a sound file.
    bool load(const QString &path);
    QString fileName() const { return m_fileName; }
    double length() const { return m_length; }

    // Clamped to 0 … length. While playing, playback goes on from there.
    void setPosition(double seconds);
    // The length once playback has reached the end.
    double position() const;

    void play();
    void stop();
    // 0 (silent) to 100 (as recorded), as a volume slider reads: the ear hears loudness on a
    // logarithmic scale, the sink takes a linear factor.
    void setVolume(int percent);
    double linearVolume() const { return m_linearVolume; }
    bool isPlaying() const { return m_playing && !ended(); }
    // Whether the sound goes to a device (rather than the clock keeping time alone).
    bool isAudible() const { return m_sink != nullptr; }

private:
    bool ended() const;
    bool startSink();
    void fallBackToClock();
    void releaseSink();
    qint64 now() const { return m_clock(); }

    QAudioDevice m_device;
    Clock m_clock;
    QElapsedTimer m_wallClock;
    SoundFileStream *m_stream;
    QAudioSink *m_sink = nullptr;
    QString m_fileName;
    double m_length = 0.0;
    // Where the current or the next playback starts.
    double m_startPosition = 0.0;
    // The clock when playback started, while it keeps the time.
    qint64 m_startedAt = 0;
    bool m_playing = false;
    double m_linearVolume = 1.0;
    // The sink has played the last sound of the file.
    bool m_sinkDrained = false;
};
