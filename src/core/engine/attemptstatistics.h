// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QMap>
#include <QPair>
#include <QVector>

// What the trainee typed in place of each expected character over one attempt (or many): how
// often it was typed right, and each wrong character typed in its place. Enter is the expected
// character at the end of a line, the space bar between words; a wrong key is whatever the
// keyboard gave (Backspace and Enter included).
class AttemptStatistics
{
public:
    // One expected character and what was typed for it; typed equals expected for right keys.
    struct Count
    {
        QChar expected;
        QChar typed;
        int count = 0;

        bool isRight() const { return expected == typed; }
        bool operator==(const Count &other) const
        {
            return expected == other.expected && typed == other.typed && count == other.count;
        }
    };

    void countRight(QChar expected, int times = 1) { add(expected, expected, times); }
    // A wrong key; typed must differ from expected.
    void countWrong(QChar expected, QChar typed, int times = 1);
    // Adds a stored count, right or wrong.
    void add(QChar expected, QChar typed, int times);
    void add(const AttemptStatistics &other);

    int right(QChar expected) const;
    int wrong(QChar expected) const;
    int tries(QChar expected) const { return right(expected) + wrong(expected); }
    int rightTotal() const;
    int wrongTotal() const;
    bool isEmpty() const { return m_counts.isEmpty(); }

    // Every pair, right ones included, in the order of the expected and then the typed character.
    QVector<Count> counts() const;
    // The wrong pairs, most frequent first; pairs as frequent are in character order.
    QVector<Count> confusions() const;
    // The characters that were expected at least once, in character order.
    QVector<QChar> expectedCharacters() const;

    bool operator==(const AttemptStatistics &other) const { return m_counts == other.m_counts; }
    bool operator!=(const AttemptStatistics &other) const { return !(*this == other); }

private:
    QMap<QPair<char16_t, char16_t>, int> m_counts;
};
