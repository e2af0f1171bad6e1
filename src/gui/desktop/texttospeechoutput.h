// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speechoutput.h"
#include "speechpace.h"

#include <QStringList>

class QThread;
class SpeechEngine;

// Speech through Qt's text-to-speech module on the desktop's speech service (speech-dispatcher,
// which the desktop's screen reader shares), in Arabic. Nothing is started until the first word:
// a program whose voice stays off never connects to the service, nor maps the speech module
// (libraqimspeech.so) and the libraries it links. The service is driven from a
// thread of its own, so that one that is slow to answer, or starts only when asked, never holds
// up a screen.
class TextToSpeechOutput : public SpeechOutput
{
    Q_OBJECT
public:
    static constexpr double DefaultRate = SpeechPace::Rate;

    explicit TextToSpeechOutput(QObject *parent = nullptr,
        const QString &engine = QStringLiteral("speechd"), double rate = DefaultRate,
        QStringList moduleFolders = {});
    ~TextToSpeechOutput() override;

    void say(const QString &text, Utterance::Delivery delivery) override;
    void stop() override;
    bool available() const override { return m_available; }

private:
    static constexpr int ShutdownWaitMs = 2000;

    // Loads the module and starts the speech thread; false when the module cannot be loaded.
    bool start();
    void becomeUnavailable(const QString &why);

    QString m_engine;
    double m_rate;
    QStringList m_moduleFolders;
    QThread *m_thread = nullptr;
    SpeechEngine *m_engineOnThread = nullptr;
    bool m_available = true;
    // Whether the service's absence has been told: once a run.
    bool m_told = false;
};
