// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptstatistics.h"

#include <algorithm>

void AttemptStatistics::countWrong(QChar expected, QChar typed, int times)
{
    // The assertion holds only in debug builds; elsewhere an equal pair passes through and is
    // counted as right.
    Q_ASSERT(expected != typed);
    add(expected, typed, times);
}

void AttemptStatistics::add(QChar expected, QChar typed, int times)
{
    // Zero or negative times are ignored, so counts never fall and no zero entry is stored.
    if (times <= 0)
        return;
    // Keyed by the UTF-16 code units of the pair; a right key is stored under a pair of two equal
    // units.
    m_counts[qMakePair(expected.unicode(), typed.unicode())] += times;
}

void AttemptStatistics::add(const AttemptStatistics &other)
{
    // Sums pair by pair, adding entries this object did not have yet.
    for (auto it = other.m_counts.cbegin(); it != other.m_counts.cend(); ++it)
        m_counts[it.key()] += it.value();
}

int AttemptStatistics::right(QChar expected) const
{
    // value() gives 0 for a pair never counted, without inserting it.
    return m_counts.value(qMakePair(expected.unicode(), expected.unicode()));
}

int AttemptStatistics::wrong(QChar expected) const
{
    int total = 0;
    // The pairs of one expected character lie together in the map's order.
    for (auto it = m_counts.lowerBound(qMakePair(expected.unicode(), char16_t(0)));
         it != m_counts.cend() && it.key().first == expected.unicode(); ++it) {
        // The right pair lies in the same run and is skipped: 5 right "ب" and 2 "ت" typed for it
        // give 2.
        if (it.key().second != expected.unicode())
            total += it.value();
    }
    return total;
}

int AttemptStatistics::rightTotal() const
{
    int total = 0;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (it.key().first == it.key().second)
            total += it.value();
    }
    return total;
}

int AttemptStatistics::wrongTotal() const
{
    int total = 0;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        if (it.key().first != it.key().second)
            total += it.value();
    }
    return total;
}

QVector<AttemptStatistics::Count> AttemptStatistics::counts() const
{
    QVector<Count> all;
    // One entry per stored pair, so the size is known in advance.
    all.reserve(m_counts.size());
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        all.append({ QChar(it.key().first), QChar(it.key().second), it.value() });
    return all;
}

QVector<AttemptStatistics::Count> AttemptStatistics::confusions() const
{
    // Sorted by count, highest first: counts 3, 5, 3 become 5, 3, 3, the two 3s keeping the map's
    // order.
    QVector<Count> wrongs;
    for (const Count &count : counts()) {
        if (!count.isRight())
            wrongs.append(count);
    }
    // Stable: pairs as frequent keep the map's character order.
    std::stable_sort(wrongs.begin(), wrongs.end(),
        [](const Count &a, const Count &b) { return a.count > b.count; });
    return wrongs;
}

QVector<QChar> AttemptStatistics::expectedCharacters() const
{
    QVector<QChar> characters;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it) {
        const QChar expected(it.key().first);
        // The map keeps one expected character's pairs together, so comparing with the last one
        // added drops every repeat.
        if (characters.isEmpty() || characters.constLast() != expected)
            characters.append(expected);
    }
    return characters;
}
