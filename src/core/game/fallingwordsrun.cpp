// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fallingwordsrun.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <utility>

// The generator is captured by value in a mutable lambda, so each draw advances this run's own
// sequence.
FallingWordsRun::FallingWordsRun(quint32 seed)
    : m_draw([generator = QRandomGenerator(seed)]() mutable { return generator.generateDouble(); })
{
}

FallingWordsRun::FallingWordsRun(Draw draw)
    : m_draw(std::move(draw))
{
}

quint32 FallingWordsRun::clockSeed()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Folds the high 32 bits of the millisecond count onto the low ones, so both halves change the
    // seed.
    return quint32(now) ^ quint32(now >> 32);
}
