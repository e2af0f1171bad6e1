// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "utterance.h"

#include <QObject>
#include <QString>

// Where the voice's words go: the desktop's speech service for the program, a recorder for the
// tests. Saying never waits for the service, and a missing one is never an error to the
// screens: it is reported once, by unavailable().
class SpeechOutput : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Speaks text, cutting short what is being said (Interrupt) or after it (Queue).
    virtual void say(const QString &text, Utterance::Delivery delivery) = 0;
    // Silences what is being said and drops what waits.
    virtual void stop() = 0;
    // False once the service is known not to answer.
    virtual bool available() const = 0;

Q_SIGNALS:
    // The service turned out not to answer; emitted once at most.
    void unavailable();
};
