// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiosounddevice.h"

#include "dictationplayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtMath>

namespace {

// The tone is mono 16-bit at 22050 Hz. Over 90 ms that is 22050 × 90 / 1000 = 1984 samples, with
// 1984 / 8 = 248 samples of fade at each end.
constexpr int SampleRate = 22050;
constexpr int ToneMilliseconds = 90;
constexpr double ToneFrequency = 660.0;

// A sine tone with soft edges, so that it does not click.
QByteArray makeTone()
{
    const int samples = SampleRate * ToneMilliseconds / 1000;
    const int fade = samples / 8;
    QByteArray data(samples * int(sizeof(qint16)), Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(data.data());
    for (int i = 0; i < samples; ++i) {
        // The envelope rises linearly over the first 248 samples, falls over the last 248 and
        // stays at 1 between them. The peak is 0.35 of full scale.
        const double envelope = std::min({ 1.0, double(i) / fade, double(samples - i) / fade });
        out[i]
            = qint16(0.35 * 32767 * envelope * std::sin(2 * M_PI * ToneFrequency * i / SampleRate));
    }
    return data;
}

} // namespace

AudioSoundDevice::AudioSoundDevice(QObject *parent)
    : QObject(parent)
    , m_tone(makeTone())
{
}

void AudioSoundDevice::prepare()
{
    // Making the sink ahead of time spares the first wrong key that work.
    makeToneSink();
}

bool AudioSoundDevice::makeToneSink()
{
    // The sink and buffer are made once. When there is no default output, or it does not take this
    // format, nothing is kept, so a later call tries again.
    if (m_sink)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return false;
    m_sink = new QAudioSink(device, format, this);
    m_buffer = new QBuffer(this);
    return true;
}

bool AudioSoundDevice::playTone()
{
    // The output may have gone since the sink was made; the sink then reports an error.
    if (QMediaDevices::defaultAudioOutput().isNull() || !makeToneSink())
        return false;
    // Stopping and reloading the buffer restarts a tone that is still playing from its beginning.
    m_sink->stop();
    m_buffer->close();
    m_buffer->setData(m_tone);
    m_buffer->open(QIODevice::ReadOnly);
    m_sink->start(m_buffer);
    // False here lets the caller fall back to the bell.
    return m_sink->error() == QAudio::NoError;
}

bool AudioSoundDevice::loadRecording(const QString &path)
{
    // The output may have come or gone since the last recording.
    delete m_player;
    // Each load makes a new player on the output there is now and gives it the remembered volume
    // before the file loads.
    m_player = new DictationPlayer(QMediaDevices::defaultAudioOutput(), this);
    m_player->setVolume(m_recordingVolume);
    return m_player->load(path);
}

QString AudioSoundDevice::recordingFile() const
{
    // Without a loaded player the queries give an empty name or zero, and the playback calls do
    // nothing.
    return m_player ? m_player->fileName() : QString();
}

double AudioSoundDevice::recordingLength() const
{
    return m_player ? m_player->length() : 0.0;
}

void AudioSoundDevice::setRecordingPosition(double seconds)
{
    if (m_player)
        m_player->setPosition(seconds);
}

double AudioSoundDevice::recordingPosition() const
{
    return m_player ? m_player->position() : 0.0;
}

void AudioSoundDevice::playRecording()
{
    if (m_player)
        m_player->play();
}

void AudioSoundDevice::stopRecording()
{
    if (m_player)
        m_player->stop();
}

void AudioSoundDevice::setRecordingVolume(int percent)
{
    // The volume is kept for players made by later loads as well.
    m_recordingVolume = percent;
    if (m_player)
        m_player->setVolume(percent);
}
