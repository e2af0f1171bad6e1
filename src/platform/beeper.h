#pragma once

#include <QObject>

class QAudioSink;
class QBuffer;

// The short tone that answers a wrong key. Desktops often silence the X bell, so the tone is
// played through the sound output when there is one, and falls back to the bell otherwise.
class Beeper : public QObject
{
    Q_OBJECT
public:
    static Beeper &instance();

    void beep();
    int count() const { return m_count; }

Q_SIGNALS:
    void beeped();

private:
    Beeper();
    bool playTone();

    int m_count = 0;
    QAudioSink *m_sink = nullptr;
    QBuffer *m_buffer = nullptr;
    QByteArray m_tone;
};
