// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texttospeechoutput.h"

#include "programmodule.h"
#include "speechengine.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QThread>

TextToSpeechOutput::TextToSpeechOutput(
    QObject *parent, const QString &engine, double rate, QStringList moduleFolders)
    : SpeechOutput(parent)
    , m_engine(engine)
    , m_rate(rate)
    , m_moduleFolders(
          moduleFolders.isEmpty() ? ProgramModule::defaultFolders() : std::move(moduleFolders))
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

bool TextToSpeechOutput::start()
{
    QString why;
    const auto create = reinterpret_cast<CreateSpeechEngine>(ProgramModule::entryPoint(
        m_moduleFolders, QStringLiteral("libraqimspeech.so"), CreateSpeechEngineSymbol, &why));
    if (!create) {
        // Told after the word that asked, as a service that does not answer is.
        QMetaObject::invokeMethod(
            this,
            [this, why] {
                becomeUnavailable(
                    QStringLiteral("the speech module could not be loaded (%1)").arg(why));
            },
            Qt::QueuedConnection);
        m_available = false;
        return false;
    }
    // The engine answers on the speech thread; the answer is taken on this object's.
    const QPointer<TextToSpeechOutput> self(this);
    m_engineOnThread = create(m_engine, m_rate, [self](const QString &problem) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, problem] {
                if (self)
                    self->becomeUnavailable(problem);
            },
            Qt::QueuedConnection);
    });
    m_thread = new QThread(this);
    m_thread->setObjectName(QStringLiteral("speech"));
    QObject *worker = m_engineOnThread->object();
    worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, worker, &QObject::deleteLater);
    m_thread->start();
    return true;
}

void TextToSpeechOutput::becomeUnavailable(const QString &why)
{
    m_available = false;
    if (m_told)
        return;
    m_told = true;
    qWarning("No speech: %s", qUtf8Printable(why));
    Q_EMIT unavailable();
}

void TextToSpeechOutput::say(const QString &text, Utterance::Delivery delivery)
{
    if (!m_available || text.isEmpty())
        return;
    if (!m_thread && !start())
        return;
    const bool interrupt = delivery == Utterance::Delivery::Interrupt;
    QMetaObject::invokeMethod(
        m_engineOnThread->object(),
        [engine = m_engineOnThread, text, interrupt] { engine->say(text, interrupt); },
        Qt::QueuedConnection);
}

void TextToSpeechOutput::stop()
{
    if (!m_thread || !m_available)
        return;
    QMetaObject::invokeMethod(
        m_engineOnThread->object(), [engine = m_engineOnThread] { engine->stop(); },
        Qt::QueuedConnection);
}
