#pragma once

#include "soundoutput.h"

#include <QByteArray>

class DictationPlayer;
class QAudioSink;
class QBuffer;

// Sounds through the system's sound output. Desktops often silence the X bell, so the wrong-key
// tone is played as a short sine wave when there is an output device, and falls back to the
// bell otherwise. Recordings play through a DictationPlayer on the output there is when one is
// loaded; without one their time still runs.
class DeviceSoundOutput : public SoundOutput
{
    Q_OBJECT
public:
    explicit DeviceSoundOutput(QObject *parent = nullptr);

    void beep() override;

    bool loadRecording(const QString &path) override;
    QString recordingFile() const override;
    double recordingLength() const override;
    void setRecordingPosition(double seconds) override;
    double recordingPosition() const override;
    void playRecording() override;
    void stopRecording() override;

private:
    bool playTone();

    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    QByteArray m_tone;
    DictationPlayer *m_player = nullptr;
};
