#pragma once

#include <QObject>
#include <QStringList>

class QTextToSpeech;

// The desktop's speech service as the speech thread drives it: the engine is made on the first
// request, with an Arabic voice at a rate that keeps up with the keys, and queued texts follow
// one another. Its calls come from the program's thread, queued; it answers with unavailable().
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    // rate: from -1 (slowest) through 0 (the service's usual rate) to 1 (fastest).
    SpeechWorker(const QString &engine, double rate);

    void say(const QString &text, bool interrupt);
    void stop();

Q_SIGNALS:
    void unavailable(const QString &why);

private:
    // Makes the engine on first use; false when the service does not answer.
    bool ready();
    void chooseArabicVoice();
    void speakNext();

    QString m_engineName;
    double m_rate;
    QTextToSpeech *m_engine = nullptr;
    bool m_failed = false;
    QStringList m_waiting;
};
