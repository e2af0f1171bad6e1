// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QObject;

// The desktop's speech service as the speech module gives it to the program: Qt's
// text-to-speech module on speech-dispatcher, in Arabic. The module is loaded on the first word
// spoken (see TextToSpeechOutput), so that a run whose voice stays off never maps those
// libraries. Its calls are made on the speech thread, to which the engine's object is moved.
class SpeechEngine
{
public:
    // Told, on the speech thread, when the service cannot speak, with the reason.
    using Unavailable = std::function<void(const QString &why)>;

    virtual ~SpeechEngine() = default;

    // The engine as a Qt object, to be moved to the speech thread and deleted there.
    virtual QObject *object() = 0;
    // Says text: at once, cutting short what is being said, or after what is waiting.
    virtual void say(const QString &text, bool interrupt) = 0;
    virtual void stop() = 0;
};

// The module's one entry point: engine names the text-to-speech plugin ("speechd"); rate runs
// from -1 (slowest) through 0 (the service's usual rate) to 1 (fastest).
using CreateSpeechEngine
    = SpeechEngine *(*)(const QString &engine, double rate, SpeechEngine::Unavailable unavailable);
inline constexpr char CreateSpeechEngineSymbol[] = "raqimCreateSpeechEngine";
