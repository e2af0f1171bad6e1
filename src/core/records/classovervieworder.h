// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classoverviewrow.h"

#include <QString>
#include <QVector>
#include <optional>

// Which rows of the class overview show, and in what order: sorted by one column, up or down,
// and kept to the names that hold what the teacher typed.
class ClassOverviewOrder
{
public:
    enum class Column { Name, Lesson, BestScores, Speed, Accuracy, Trend, ThisWeek, WeakestKeys };

    // The places in rows of the rows filter keeps, in the order of column. The best scores sort
    // by the tests passed, then by the scores added up; the trend by its change (trendChange);
    // the weakest keys by the keys as text. A row with nothing in the column (no attempts yet)
    // comes last either way, and rows alike come in the order of their names, then of rows.
    static QVector<int> arrange(const QVector<ClassOverviewRow> &rows, Column column,
        Qt::SortOrder order, const QString &filter);

    // Whether name holds filter, as the program matches names: letter case aside, the Arabic
    // letters as they are, the spaces around the filter left out. An empty filter keeps all.
    static bool matches(const QString &name, const QString &filter);

    // How far the trend went: the latest speed less the earliest of the trend; none with fewer
    // than two attempts.
    static std::optional<int> trendChange(const ClassOverviewRow &row);
};
