#pragma once

#include "soundoutput.h"

#include <QByteArray>

class QAudioSink;
class QBuffer;

// Sounds through the system's sound output. Desktops often silence the X bell, so the wrong-key
// tone is played as a short sine wave when there is an output device, and falls back to the
// bell otherwise.
class DeviceSoundOutput : public SoundOutput
{
    Q_OBJECT
public:
    explicit DeviceSoundOutput(QObject *parent = nullptr);

    void beep() override;

private:
    bool playTone();

    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    QByteArray m_tone;
};
