// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// The fourteen best pass-test scores of a trainee as a row of small navy cells, lesson 1 at the
// right: each score in the report's colours, green when it passes and yellow when it does not;
// a test never completed is a faint empty cell.
class ScoreStripDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int CellWidth = 17;
    static constexpr int Gap = 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
