// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech module's entry point: the program loads this library the first time it has a word
// to say, and asks it for its engine by this one unmangled name.
#include "speechworker.h"

extern "C" Q_DECL_EXPORT SpeechEngine *raqimCreateSpeechEngine(
    const QString &engine, double rate, SpeechEngine::Unavailable unavailable)
{
    return new SpeechWorker(engine, rate, std::move(unavailable));
}
