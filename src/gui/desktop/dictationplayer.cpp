// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationplayer.h"

#include "soundfilestream.h"

#include <QAudio>
#include <QAudioFormat>
#include <QAudioSink>
#include <algorithm>

DictationPlayer::DictationPlayer(const QAudioDevice &device, QObject *parent)
    : QObject(parent)
    , m_device(device)
    , m_stream(new SoundFileStream(this))
{
    m_wallClock.start();
    // The wall timer runs from construction, and by default the clock reads it; setClock swaps in
    // another source, and every time this class computes goes through now().
    m_clock = [this] { return m_wallClock.elapsed(); };
}

DictationPlayer::~DictationPlayer()
{
    stop();
}

bool DictationPlayer::load(const QString &path)
{
    // Stopping and clearing come before the open, so a failed load leaves no recording: fileName
    // is empty, and play() then does nothing.
    stop();
    m_fileName.clear();
    m_length = 0.0;
    m_startPosition = 0.0;
    if (!m_stream->openFile(path))
        return false;
    m_fileName = path;
    m_length = m_stream->seconds();
    return true;
}

void DictationPlayer::setPosition(double seconds)
{
    const bool wasPlaying = m_playing;
    stop();
    // A position past the end becomes the end: with a 30-second recording, 45 becomes 30. Since
    // stop() released the sink, play() starts a fresh one at this position.
    m_startPosition = std::clamp(seconds, 0.0, m_length);
    if (wasPlaying)
        play();
}

double DictationPlayer::position() const
{
    if (!m_playing)
        return m_startPosition;
    if (ended())
        return m_length;
    // The sink counts only what it has played since it was started at m_startPosition (in
    // microseconds), and the clock counts milliseconds since m_startedAt. Starting at 10 s with
    // 2,500,000 µs processed gives 12.5.
    double played = 0.0;
    if (m_sink)
        played = double(m_sink->processedUSecs()) / 1e6;
    else
        played = double(now() - m_startedAt) / 1000.0;
    return std::min(m_length, m_startPosition + played);
}

bool DictationPlayer::ended() const
{
    if (!m_playing)
        return false;
    // With a sink, the end comes only from the drained flag, not from elapsed time.
    if (m_sink)
        return m_sinkDrained;
    return m_startPosition + double(now() - m_startedAt) / 1000.0 >= m_length;
}

void DictationPlayer::play()
{
    if (m_fileName.isEmpty() || m_playing)
        return;
    m_playing = true;
    m_sinkDrained = false;
    // This is set even when a sink will play, so a later fallBackToClock can restart the clock
    // from here.
    m_startedAt = now();
    // A null device keeps time by the clock alone. A sink that will not start hands over to the
    // clock at m_startPosition.
    if (!m_device.isNull() && !startSink())
        fallBackToClock();
}

bool DictationPlayer::startSink()
{
    QAudioFormat format;
    format.setSampleRate(m_stream->sampleRate());
    format.setChannelCount(m_stream->channelCount());
    format.setSampleFormat(QAudioFormat::Int16);
    if (!m_device.isFormatSupported(format))
        return false;
    // Seconds become a frame index, for example 12.5 s at 44100 Hz is frame 551250.
    const auto firstFrame = qint64(m_startPosition * m_stream->sampleRate());
    if (!m_stream->seekFrame(firstFrame))
        return false;
    m_sink = new QAudioSink(m_device, format, this);
    m_sink->setVolume(m_linearVolume);
    connect(m_sink, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        // The sink falls idle once the stream has nothing more to give.
        if (state == QAudio::IdleState && m_stream->atEnd())
            m_sinkDrained = true;
        // A device that fails (unplugged, say) must not stop the time.
        else if (state == QAudio::StoppedState && m_sink && m_sink->error() != QAudio::NoError)
            fallBackToClock();
    });
    m_sink->start(m_stream);
    // When this is false, play() falls back to the clock, which also releases the sink.
    return m_sink->error() == QAudio::NoError;
}

void DictationPlayer::fallBackToClock()
{
    // The clock goes on from where the sound stopped.
    m_startPosition = position();
    m_startedAt = now();
    releaseSink();
}

void DictationPlayer::releaseSink()
{
    if (!m_sink)
        return;
    // Disconnecting first keeps the StoppedState that stop() emits away from the handler above.
    m_sink->disconnect(this);
    m_sink->stop();
    // Deleted later, because this may run from inside the sink's own stateChanged handler.
    m_sink->deleteLater();
    m_sink = nullptr;
}

void DictationPlayer::stop()
{
    if (!m_playing)
        return;
    // The position is read while still playing, because position() returns m_startPosition once
    // m_playing is false.
    m_startPosition = position();
    m_playing = false;
    releaseSink();
}

void DictationPlayer::setVolume(int percent)
{
    // The linear factor is kept for sinks made later in startSink, as well as applied to the
    // current one.
    m_linearVolume = QAudio::convertVolume(std::clamp(percent, 0, 100) / 100.0,
        QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
    if (m_sink)
        m_sink->setVolume(m_linearVolume);
}
