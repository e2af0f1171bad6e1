// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmentsprintout.h"

#include "assignmentcheck.h"
#include "assignmentprogressmodel.h"

namespace {

// Pale on paper, where the screen's navy cells would take a cartridge of ink.
constexpr QColor DoneTint { 0xD6, 0xF2, 0xDC };
// A cell whose state is neither Done nor Late keeps a default-constructed, invalid QColor.
constexpr QColor LateTint { 0xFF, 0xE0, 0xE0 };

} // namespace

QString AssignmentsPrintout::title(const QString &className, const QDate &day)
{
    // The day is written without leading zeros; the class name is set as given.
    return QStringLiteral("واجبات «%1»، %2")
        .arg(className, day.toString(QStringLiteral("d/M/yyyy")));
}

PrintedTable AssignmentsPrintout::table(const AssignmentProgressModel &model)
{
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.title(column).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVector<QStringList> rows;
    QVector<QVector<QColor>> colours;
    // rowCount() includes the summary row, so the printed table ends with it as the screen's table
    // does.
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        QVector<QColor> tints;
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            cells << index.data().toString();
            // The state arrives as an int in a QVariant; names and summary cells give an empty
            // variant, which equals neither state, so they stay untinted.
            const QVariant state = index.data(AssignmentProgressModel::StateRole);
            QColor tint;
            if (state == int(AssignmentCheck::State::Done))
                tint = DoneTint;
            else if (state == int(AssignmentCheck::State::Late))
                tint = LateTint;
            tints << tint;
        }
        rows << cells;
        colours << tints;
    }
    // The three lists run in parallel: each row carries one cell and one tint per heading.
    return PrintedTable(titles, rows, colours);
}
