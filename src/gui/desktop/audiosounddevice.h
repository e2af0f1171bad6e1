// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sounddevice.h"

#include <QByteArray>
#include <QObject>

class DictationPlayer;
class QAudioSink;
class QBuffer;

// The sound module's device. Desktops often silence the X bell, so the wrong-key tone is played
// as a short sine wave when there is an output device (the caller falls back to the bell
// otherwise). Recordings play through a DictationPlayer on the output there is when one is
// loaded; without one their time still runs.
class AudioSoundDevice : public QObject, public SoundDevice
{
    Q_OBJECT
public:
    explicit AudioSoundDevice(QObject *parent = nullptr);

    void prepare() override;
    bool playTone() override;

    bool loadRecording(const QString &path) override;
    QString recordingFile() const override;
    double recordingLength() const override;
    void setRecordingPosition(double seconds) override;
    double recordingPosition() const override;
    void playRecording() override;
    void stopRecording() override;
    void setRecordingVolume(int percent) override;

private:
    // The tone's stream on the default output, made once; false without a device that takes it.
    bool makeToneSink();

    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    QByteArray m_tone;
    DictationPlayer *m_player = nullptr;
    int m_recordingVolume = 100;
};
