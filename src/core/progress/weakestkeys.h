// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"

#include <QVector>

// The keys a trainee gets wrong most, weakest first, by the weakness the weak-key practice draws
// its words by (WeakKeyPractice::weakness), so that the teacher's list and the trainee's
// practice agree on which keys are weak. Only the keys of the letters and signs count, the space
// bar with them: a missed Enter at the end of a line says little of the trainee's fingers.
class WeakestKeys
{
public:
    // Up to count characters that went wrong at least once; as weak ones in character order.
    static QVector<QChar> of(const AttemptStatistics &keys, int count);
};
