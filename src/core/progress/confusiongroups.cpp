// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confusiongroups.h"

#include "keytable.h"

#include <algorithm>

namespace {

// Keys lie 30 to 60 twips apart, in a row and from one row to the next: two keys touch when they
// come that close, with a little to spare.
constexpr int TouchingDistance = 90;

} // namespace

// Built once, on the first call; the order of this list is the index familyOf returns and the tie
// order group keeps.
const QStringList &ConfusionGroups::families()
{
    static const QStringList letters {
        QStringLiteral("ةه"),
        QStringLiteral("ىي"),
        QStringLiteral("اأإآ"),
        QStringLiteral("ءؤئ"),
        QStringLiteral("بتثني"),
        QStringLiteral("جحخ"),
        QStringLiteral("دذ"),
        QStringLiteral("رز"),
        QStringLiteral("سش"),
        QStringLiteral("صض"),
        QStringLiteral("طظ"),
        QStringLiteral("عغ"),
        QStringLiteral("فق"),
    };
    return letters;
}

int ConfusionGroups::familyOf(QChar expected, QChar typed)
{
    // A key typed right is no confusion, so it never lands in a family even though every letter
    // shares one with itself.
    if (expected == typed)
        return -1;
    const QStringList &all = families();
    // The first family holding both wins; ي is in two families, but its partner decides which:
    // with ى index 1, with ب index 4.
    for (int index = 0; index < all.size(); ++index) {
        if (all.at(index).contains(expected) && all.at(index).contains(typed))
            return index;
    }
    return -1;
}

bool ConfusionGroups::neighbouringKeys(QChar a, QChar b)
{
    const int first = KeyTable::keyIndexFor(a);
    const int second = KeyTable::keyIndexFor(b);
    // A character KeyTable places on no key has no neighbours.
    if (first < 0 || second < 0)
        return false;
    // Two characters of one key, shifted and unshifted, count as neighbours.
    if (first == second)
        return true;
    // The first key's rectangle grows by 90 twips on every side; any part of the second key inside
    // that reach makes them touch.
    const QRect reach = KeyTable::key(first).twips.adjusted(
        -TouchingDistance, -TouchingDistance, TouchingDistance, TouchingDistance);
    return reach.intersects(KeyTable::key(second).twips);
}

QVector<ConfusionGroups::Group> ConfusionGroups::group(
    const QVector<AttemptStatistics::Count> &confusions)
{
    const int familyCount = int(families().size());
    // One slot per family, then the neighbouring keys, then the rest.
    QVector<Group> buckets(familyCount + 2);
    for (int index = 0; index < familyCount; ++index) {
        buckets[index].kind = Kind::Family;
        buckets[index].letters = families().at(index);
    }
    const int neighbours = familyCount;
    const int rest = familyCount + 1;
    buckets[neighbours].kind = Kind::NeighbouringKeys;
    buckets[rest].kind = Kind::Other;

    for (const AttemptStatistics::Count &confusion : confusions) {
        // Only wrong keys are grouped; right counts in the list are passed over.
        if (confusion.isRight())
            continue;
        int bucket = familyOf(confusion.expected, confusion.typed);
        // Families are tried first, so a family pair that also sits on touching keys counts as a
        // confusion of shapes.
        if (bucket < 0)
            bucket = neighbouringKeys(confusion.expected, confusion.typed) ? neighbours : rest;
        buckets[bucket].confusions.append(confusion);
        buckets[bucket].total += confusion.count;
    }
    // Stable, so confusions with equal counts keep the order they came in.
    for (Group &group : buckets) {
        std::stable_sort(group.confusions.begin(), group.confusions.end(),
            [](const AttemptStatistics::Count &a, const AttemptStatistics::Count &b) {
                return a.count > b.count;
            });
    }

    QVector<Group> grouped;
    // The loop stops before the rest, which stays out of the ranking and is appended last whatever
    // its total.
    for (int bucket = 0; bucket < rest; ++bucket) {
        if (buckets[bucket].total > 0)
            grouped.append(buckets[bucket]);
    }
    // Stable: on equal totals families keep their list order, and the neighbouring keys, which
    // come after them, stay behind them.
    std::stable_sort(grouped.begin(), grouped.end(),
        [](const Group &a, const Group &b) { return a.total > b.total; });
    if (buckets[rest].total > 0)
        grouped.append(buckets[rest]);
    return grouped;
}
