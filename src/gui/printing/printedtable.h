// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QStringList>
#include <QVector>

class QPainter;
class QPointF;

// A table as a page shows it: a header row of column titles over rows of cell texts, the first
// column on the right. Each column is as wide as its texts ask, within the page's width, and no
// narrower than its widest word; a text too long for its column wraps between words, and its row
// grows to hold it. A cell may have a colour of its own behind its text.
class PrintedTable
{
public:
    PrintedTable() = default;
    // colours, where given, has a row of colours for each row of cells; an invalid colour leaves
    // the cell plain.
    PrintedTable(const QStringList &titles, const QVector<QStringList> &rows,
        const QVector<QVector<QColor>> &colours = {});

    int rowCount() const { return int(m_rows.size()); }

    // Lays the table out across width, in the painter's fonts as paint() will use them.
    void layout(QPainter &painter, qreal width);
    qreal headerHeight() const { return m_headerHeight; }
    // The width a column's texts are wrapped to, once laid out.
    qreal textWidth(int column) const;
    qreal rowHeight(int row) const { return m_rowHeights.value(row); }
    // How many rows from first fit under the header in height; at least one, so that a row
    // taller than a page still gets a page.
    int rowsFitting(int first, qreal height) const;

    // Paints the header row and rows first to first + count - 1 from topLeft; returns the
    // height painted.
    qreal paint(QPainter &painter, const QPointF &topLeft, int first, int count) const;

    // The columns' widths across width: natural, the width each asks for on one line, grown
    // alike when there is room, cut in proportion to what each has above least when there is
    // not.
    static QVector<qreal> shared(
        const QVector<qreal> &natural, const QVector<qreal> &least, qreal width);

private:
    qreal paintRow(QPainter &painter, qreal top, qreal left, const QStringList &cells,
        const QVector<QColor> &colours, qreal height, bool header) const;

    QStringList m_titles;
    QVector<QStringList> m_rows;
    QVector<QVector<QColor>> m_colours;
    QVector<qreal> m_widths;
    QVector<qreal> m_rowHeights;
    qreal m_headerHeight = 0;
};
