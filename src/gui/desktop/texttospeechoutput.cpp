#include "texttospeechoutput.h"

#include "speechworker.h"

#include <QDeadlineTimer>
#include <QThread>

TextToSpeechOutput::TextToSpeechOutput(QObject *parent, const QString &engine, double rate)
    : SpeechOutput(parent)
    , m_engine(engine)
    , m_rate(rate)
{
}

TextToSpeechOutput::~TextToSpeechOutput()
{
    if (!m_thread)
        return;
    m_thread->quit();
    // A service that hangs must not hold up the program's end: the thread is then left to the
    // process's exit rather than waited for.
    if (!m_thread->wait(QDeadlineTimer(ShutdownWaitMs)))
        m_thread->setParent(nullptr);
}

void TextToSpeechOutput::start()
{
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new SpeechWorker(m_engine, m_rate);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &SpeechWorker::unavailable, this, [this](const QString &why) {
        if (!m_available)
            return;
        m_available = false;
        qWarning("No speech: %s", qUtf8Printable(why));
        Q_EMIT unavailable();
    });
    m_thread->start();
}

void TextToSpeechOutput::say(const QString &text, Utterance::Delivery delivery)
{
    if (!m_available || text.isEmpty())
        return;
    if (!m_thread)
        start();
    const bool interrupt = delivery == Utterance::Delivery::Interrupt;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, text, interrupt] { worker->say(text, interrupt); },
        Qt::QueuedConnection);
}

void TextToSpeechOutput::stop()
{
    if (!m_thread || !m_available)
        return;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->stop(); }, Qt::QueuedConnection);
}
