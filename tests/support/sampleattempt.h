// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempt.h"

#include <QDateTime>

// A minute's attempt of kind at item, begun at startedAt (now by default), with a score where
// given, typed at net speed letters a minute.
inline Attempt sampleAttempt(Attempt::Kind kind, const QString &item,
    std::optional<double> score = std::nullopt, QDateTime startedAt = QDateTime(), int speed = 120)
{
    Attempt attempt;
    attempt.kind = kind;
    attempt.item = item;
    attempt.startedAt = (startedAt.isValid() ? startedAt : QDateTime::currentDateTimeUtc()).toUTC();
    attempt.startedAt.setTime(QTime(attempt.startedAt.time().hour(),
        attempt.startedAt.time().minute(), attempt.startedAt.time().second()));
    attempt.seconds = 60;
    attempt.typedLetters = speed;
    attempt.netLettersPerMinute = speed;
    attempt.score = score;
    attempt.keys.countRight(QChar(u'ب'), 1);
    return attempt;
}
