// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classovervieworder.h"

#include "traineename.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace {

using Column = ClassOverviewOrder::Column;

// What a row is sorted by in a column: numbers, or text; none when the row has nothing there.
struct SortValue
{
    // False only when the row has nothing in the column; arrange checks this before the direction,
    // so such a row comes after every row that has a value, up or down.
    bool present = true;
    // Compared before second and then text; columns that give one number leave second at 0, and
    // the Name column leaves both at 0 so the comparison falls through to the text.
    double first = 0;
    double second = 0;
    QString text;
};

SortValue sortValue(const ClassOverviewRow &row, Column column)
{
    // Starts present with zero numbers and empty text, so Lesson and ThisWeek rows are always
    // present, zero included.
    SortValue value;
    switch (column) {
    case Column::Name:
        value.text = row.name;
        break;
    case Column::Lesson:
        value.first = row.lesson;
        break;
    // Scores of 80, none and 95 give present true, first the count passedTests accepts, and second
    // 175; a row with no score at all is absent, not ranked as zero.
    case Column::BestScores:
        value.present = std::any_of(row.bestScores.cbegin(), row.bestScores.cend(),
            [](const std::optional<double> &score) { return score.has_value(); });
        value.first = row.passedTests();
        for (const std::optional<double> &score : row.bestScores)
            value.second += score.value_or(0);
        break;
    case Column::Speed:
        value.present = row.latestSpeed.has_value();
        value.first = row.latestSpeed.value_or(0);
        break;
    case Column::Accuracy:
        value.present = row.latestAccuracy.has_value();
        value.first = row.latestAccuracy.value_or(0);
        break;
    case Column::Trend: {
        const std::optional<int> change = ClassOverviewOrder::trendChange(row);
        value.present = change.has_value();
        value.first = change.value_or(0);
        break;
    }
    case Column::ThisWeek:
        value.first = row.attemptsThisWeek;
        break;
    // The keys are joined into text, weakest first, so the collator compares rows by their weakest
    // key first.
    case Column::WeakestKeys:
        value.present = !row.weakestKeys.isEmpty();
        for (const QChar key : row.weakestKeys)
            value.text += key;
        break;
    }
    return value;
}

} // namespace

QVector<int> ClassOverviewOrder::arrange(const QVector<ClassOverviewRow> &rows, Column column,
    Qt::SortOrder order, const QString &filter)
{
    QVector<int> places;
    QVector<SortValue> values;
    values.reserve(rows.size());
    // values holds every row, the filtered-out ones too, so values.at(place) lines up with
    // rows.at(place) in the sort.
    for (int place = 0; place < rows.size(); ++place) {
        values.append(sortValue(rows.at(place), column));
        if (matches(rows.at(place).name, filter))
            places.append(place);
    }
    // Names in the order the report's name box offers them.
    QCollator names(QLocale(QLocale::Arabic));
    names.setCaseSensitivity(Qt::CaseInsensitive);
    // Gives -1, 0 or 1: by first, then second, then the text through the collator.
    const auto compare = [&](const SortValue &a, const SortValue &b) {
        if (a.first != b.first)
            return a.first < b.first ? -1 : 1;
        if (a.second != b.second)
            return a.second < b.second ? -1 : 1;
        return names.compare(a.text, b.text);
    };
    const bool descending = order == Qt::DescendingOrder;
    // descending flips only the column comparison: absent rows stay last, and rows alike stay in
    // ascending name order; being stable, rows alike by name keep their order in rows.
    std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
        const SortValue &first = values.at(a);
        const SortValue &second = values.at(b);
        if (first.present != second.present)
            return first.present;
        const int by = compare(first, second);
        if (by != 0)
            return descending ? by > 0 : by < 0;
        return names.compare(rows.at(a).name, rows.at(b).name) < 0;
    });
    return places;
}

bool ClassOverviewOrder::matches(const QString &name, const QString &filter)
{
    // Both sides go through matchKey, so the name and the filter are compared in the same form.
    return TraineeName::matchKey(name).contains(TraineeName::matchKey(filter));
}

std::optional<int> ClassOverviewOrder::trendChange(const ClassOverviewRow &row)
{
    // A single attempt gives none, not zero, so the Trend column puts it last; speeds 30, 35 and
    // 42 give 12.
    if (row.trend.size() < 2)
        return std::nullopt;
    return row.trend.constLast() - row.trend.constFirst();
}
