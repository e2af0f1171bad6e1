// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weakkeypractice.h"

#include <QRandomGenerator>
#include <QSet>
#include <algorithm>

QStringList WeakKeyPractice::distinctWords(const QStringList &sentences)
{
    QStringList words;
    QSet<QString> seen;
    for (const QString &sentence : sentences) {
        // SkipEmptyParts keeps runs of spaces from making empty words; the set skips repeats while
        // the list keeps first order.
        for (const QString &word : sentence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!seen.contains(word)) {
                seen.insert(word);
                words.append(word);
            }
        }
    }
    return words;
}

double WeakKeyPractice::weakness(QChar c, const AttemptStatistics &keys)
{
    // Example: 1 wrong of 1 try gives 1/2 = 0.5, not 1; a key never wrong gives 0.
    return double(keys.wrong(c)) / (keys.tries(c) + 1);
}

double WeakKeyPractice::weight(const QString &word, const AttemptStatistics &keys)
{
    // A repeated character counts once, so repeating a weak letter does not raise a word's weight.
    QSet<QChar> counted;
    double weakest = 0.0;
    for (const QChar c : word) {
        if (counted.contains(c))
            continue;
        counted.insert(c);
        weakest += weakness(c, keys);
    }
    // Example: one character of weakness 0.5, the rest 0: weight 1 + 20 × 0.5 = 11, eleven times
    // as likely as a word with no weak key.
    return 1.0 + WeaknessWeight * weakest;
}

QStringList WeakKeyPractice::lines(
    const QStringList &words, const AttemptStatistics &keys, quint32 seed)
{
    QStringList candidates;
    QVector<double> reach; // the running sum of the weights, for drawing by weight
    double total = 0.0;
    for (const QString &word : words) {
        // A word with a space would split into two on the line, and a longer one would never fit,
        // so neither is drawn.
        if (word.isEmpty() || word.size() > LongestLine || word.contains(QLatin1Char(' ')))
            continue;
        candidates.append(word);
        total += weight(word, keys);
        // Running sums: weights 1, 11, 1 give reach 1, 12, 13.
        reach.append(total);
    }
    if (candidates.isEmpty())
        return {};

    QRandomGenerator random(seed);
    const auto draw = [&]() -> int {
        const double point = random.generateDouble() * total;
        // upper_bound finds the first sum above the point: with reach 1, 12, 13 a point of 5.0
        // picks index 1, whose share is 11 of 13.
        const auto at = std::upper_bound(reach.cbegin(), reach.cend(), point);
        // Keeps the index in range should the point land on total.
        return std::min(int(at - reach.cbegin()), int(candidates.size()) - 1);
    };

    QStringList lines;
    int previous = -1;
    for (int line = 0; line < LineCount; ++line) {
        QString text;
        // A few draws that do not fit may still leave room for a shorter word.
        for (int misses = 0; misses < 8;) {
            int index = draw();
            // A repeat is drawn again without counting as a miss; with one candidate the repeat is
            // allowed, or the loop would never end.
            if (index == previous && candidates.size() > 1)
                continue;
            const QString &word = candidates.at(index);
            // The space counts only between words. Example: 55 characters so far and a 5-letter
            // word make 61, a miss.
            const int length = int(text.size()) + (text.isEmpty() ? 0 : 1) + int(word.size());
            if (length > LongestLine) {
                ++misses;
                continue;
            }
            if (!text.isEmpty())
                text += QLatin1Char(' ');
            text += word;
            // previous carries over to the next line, so a line does not start with the word that
            // ended the one before.
            previous = index;
        }
        lines.append(text);
    }
    return lines;
}

QString WeakKeyPractice::caption()
{
    return QStringLiteral("تدريب على المفاتيح الأضعف");
}
