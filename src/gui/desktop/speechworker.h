// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speechengine.h"

#include <QObject>
#include <QStringList>

class QTextToSpeech;

// The desktop's speech service as the speech thread drives it: the engine is made on the first
// request, with an Arabic voice at a rate that keeps up with the keys, and queued texts follow
// one another. Its calls come from the program's thread, queued; it answers through unavailable.
class SpeechWorker : public QObject, public SpeechEngine
{
    Q_OBJECT
public:
    SpeechWorker(const QString &engine, double rate, Unavailable unavailable);

    QObject *object() override { return this; }
    void say(const QString &text, bool interrupt) override;
    void stop() override;

private:
    // Makes the engine on first use; false when the service does not answer.
    bool ready();
    void chooseArabicVoice();
    void speakNext();

    QString m_engineName;
    double m_rate;
    Unavailable m_unavailable;
    QTextToSpeech *m_engine = nullptr;
    bool m_failed = false;
    QStringList m_waiting;
};
