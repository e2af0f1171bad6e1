// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speechworker.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>

// Only keeps the settings: nothing touches the speech service until the first say() calls ready().
SpeechWorker::SpeechWorker(const QString &engine, double rate, Unavailable unavailable)
    : m_engineName(engine)
    , m_rate(rate)
    , m_unavailable(std::move(unavailable))
{
}

bool SpeechWorker::ready()
{
    // Once the engine exists, its own state decides: an engine in Error refuses every later text,
    // while any other state lets texts through.
    if (m_engine)
        return m_engine->state() != QTextToSpeech::Error;
    // A failure found earlier is final, so the plugin list is not read again and m_unavailable is
    // never called a second time from here.
    if (m_failed)
        return false;
    // An engine name that Qt's plugins do not list fails before any engine object is made.
    if (!QTextToSpeech::availableEngines().contains(m_engineName)) {
        m_failed = true;
        m_unavailable(QStringLiteral("no %1 text-to-speech plugin").arg(m_engineName));
        return false;
    }
    // Made as this worker's child, so it is deleted along with the worker.
    m_engine = new QTextToSpeech(m_engineName, this);
    if (m_engine->state() == QTextToSpeech::Error) {
        m_failed = true;
        m_unavailable(m_engine->errorString());
        return false;
    }
    // Each return to Ready marks the end of a text and starts the next waiting one; this is what
    // chains queued texts one after another.
    connect(m_engine, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        if (state == QTextToSpeech::Ready)
            speakNext();
    });
    // Any error drops every waiting text, but the service is reported lost only when the engine
    // has really entered Error, and m_failed keeps that report to one.
    connect(m_engine, &QTextToSpeech::errorOccurred, this,
        [this](QTextToSpeech::ErrorReason, const QString &why) {
            m_waiting.clear();
            if (!m_failed && m_engine->state() == QTextToSpeech::Error) {
                m_failed = true;
                m_unavailable(why);
            }
        });
    chooseArabicVoice();
    m_engine->setRate(m_rate);
    return true;
}

// Takes the first Arabic locale the service lists, falls back to asking for plain Arabic when none
// is listed, then takes the first voice offered for the locale now set.
void SpeechWorker::chooseArabicVoice()
{
    // Any Arabic locale the service offers; the voices it lists for it are all Arabic.
    for (const QLocale &locale : m_engine->availableLocales()) {
        if (locale.language() == QLocale::Arabic) {
            m_engine->setLocale(locale);
            break;
        }
    }
    if (m_engine->locale().language() != QLocale::Arabic)
        m_engine->setLocale(QLocale(QLocale::Arabic));
    const QList<QVoice> voices = m_engine->availableVoices();
    if (!voices.isEmpty())
        m_engine->setVoice(voices.first());
}

void SpeechWorker::say(const QString &text, bool interrupt)
{
    if (!ready())
        return;
    // The queue is emptied first, so once the interrupting text ends, the Ready it brings finds
    // nothing left to resume.
    if (interrupt) {
        m_waiting.clear();
        // Saying stops whatever the engine was saying.
        m_engine->say(text);
        return;
    }
    m_waiting << text;
    // Only an idle engine starts the text here; while one is speaking, the stateChanged handler
    // takes the queue up at the next Ready.
    if (m_engine->state() == QTextToSpeech::Ready)
        speakNext();
}

void SpeechWorker::stop()
{
    m_waiting.clear();
    // Before the engine exists, stop only empties the queue; an engine in Error is not told to
    // stop.
    if (m_engine && m_engine->state() != QTextToSpeech::Error)
        m_engine->stop();
}

void SpeechWorker::speakNext()
{
    if (!m_waiting.isEmpty())
        m_engine->say(m_waiting.takeFirst());
}
