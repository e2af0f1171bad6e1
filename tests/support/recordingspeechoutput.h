// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "speechoutput.h"

#include <QStringList>
#include <utility>

// A speech output that speaks nothing and keeps what it was asked, in order: "text" for an
// utterance that cuts in, "+ text" for one queued behind the last, "stop" for silence.
class RecordingSpeechOutput : public SpeechOutput
{
public:
    void say(const QString &text, Utterance::Delivery delivery) override
    {
        said << (delivery == Utterance::Delivery::Queue ? QStringLiteral("+ ") + text : text);
    }
    void stop() override { said << QStringLiteral("stop"); }
    bool available() const override { return m_available; }

    // The service stops answering, as a missing speech-dispatcher does.
    void fail()
    {
        m_available = false;
        Q_EMIT unavailable();
    }

    // What was said since the last call.
    QStringList take() { return std::exchange(said, {}); }

    QStringList said;

private:
    bool m_available = true;
};
