// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classovervieworder.h"
#include "classoverviewrow.h"

#include <QAbstractTableModel>
#include <QVector>

// The class overview's rows as the table shows them: a column per value of ClassOverviewRow,
// sorted and filtered by the rules of ClassOverviewOrder. Each cell is read out as
// "name، column، value", so that a screen reader says whose it is.
class ClassOverviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // In the order the columns show, from the right.
    enum ColumnIndex {
        Name,
        Lesson,
        BestScores,
        Speed,
        Accuracy,
        Trend,
        ThisWeek,
        WeakestKeys,
        ColumnCount
    };
    // The best scores (a list of numbers, null for a test not completed) and the trend's speeds,
    // for the delegates that draw them.
    enum Role { ScoresRole = Qt::UserRole + 1, TrendRole };

    static const QString SpaceBarName;

    explicit ClassOverviewModel(QObject *parent = nullptr);

    void setRows(const QVector<ClassOverviewRow> &rows);
    void setFilter(const QString &filter);
    const QString &filter() const { return m_filter; }
    int sortColumn() const { return m_column; }
    Qt::SortOrder sortOrder() const { return m_order; }
    // The trainee on a shown row.
    QString traineeAt(int row) const;
    // How many trainees the records hold, shown or not.
    int traineeCount() const { return int(m_rows.size()); }

    static QString columnTitle(int column);
    // The title as the column's heading shows it: on two lines where one does not fit.
    static QString headingTitle(int column);
    static ClassOverviewOrder::Column orderColumn(int column);
    // A key as the table names it.
    static QString keyName(QChar key);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    void arrange();
    QString text(const ClassOverviewRow &row, int column) const;
    QString spokenText(const ClassOverviewRow &row, int column) const;

    QVector<ClassOverviewRow> m_rows;
    // The places in m_rows of the rows shown, in their order.
    QVector<int> m_shown;
    QString m_filter;
    int m_column = Name;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
