// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"

#include <QStringList>

// The weak-key practice: lines of words drawn from the lessons the trainee has opened, each
// word drawn the more often the weaker the keys it needs. A key's weakness is its share of
// wrong keys in the trainee's history; a word weighs 1 plus WeaknessWeight times the summed
// weakness of its distinct characters, so that with no history every word is as likely. The
// draws come from a seeded generator: one seed gives one practice.
class WeakKeyPractice
{
public:
    static constexpr int LineCount = 4;
    // What the practice is called where it is offered.
    static QString caption();
    // A line is as long as the lessons' lines are at most, so that it fits the word row.
    static constexpr int LongestLine = 60;
    static constexpr double WeaknessWeight = 20.0;

    // The words of the sentences (split at spaces), each once, in their first order.
    static QStringList distinctWords(const QStringList &sentences);

    // The share of wrong keys among the times c was asked for, 0 to 1; counted as if it had been
    // asked for once more and typed right, so that one slip on a rare key does not make it the
    // weakest of all.
    static double weakness(QChar c, const AttemptStatistics &keys);
    static double weight(const QString &word, const AttemptStatistics &keys);

    // LineCount lines of whole words joined by single spaces, none longer than LongestLine;
    // a word is not drawn twice in a row. Empty when no word fits.
    static QStringList lines(const QStringList &words, const AttemptStatistics &keys, quint32 seed);
};
