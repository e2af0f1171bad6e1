// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printedtable.h"

#include "printedtext.h"
#include "theme.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

namespace {

constexpr int CellText = 13;
constexpr qreal Padding = 6;
constexpr qreal LeastRow = 24;
const QColor OddRow(0xF2, 0xF2, 0xFC);
const QColor Rule(0xB8, 0xB8, 0xE0);

} // namespace

PrintedTable::PrintedTable(const QStringList &titles, const QVector<QStringList> &rows,
    const QVector<QVector<QColor>> &colours)
    : m_titles(titles)
    , m_rows(rows)
    , m_colours(colours)
{
}

void PrintedTable::layout(QPainter &painter, qreal width)
{
    const int columns = int(m_titles.size());
    // Each column as wide as its widest text on one line, and at least as wide as its widest
    // word: a title or a cell wraps between words, never inside one. On a page too narrow for
    // every word whole, the titles' words still are; a cell's long word breaks.
    QVector<qreal> natural(columns, 0);
    QVector<qreal> titleWord(columns, 0);
    painter.setFont(PrintedText::font(CellText));
    for (int column = 0; column < columns; ++column) {
        natural[column] = PrintedText::width(painter, m_titles.at(column));
        titleWord[column] = PrintedText::widestWord(painter, m_titles.at(column));
    }
    QVector<qreal> anyWord = titleWord;
    painter.setFont(PrintedText::font(CellText, false));
    for (const QStringList &row : std::as_const(m_rows)) {
        for (int column = 0; column < columns && column < row.size(); ++column) {
            natural[column]
                = std::max(natural[column], PrintedText::width(painter, row.at(column)));
            anyWord[column]
                = std::max(anyWord[column], PrintedText::widestWord(painter, row.at(column)));
        }
    }
    for (QVector<qreal> *each : { &natural, &titleWord, &anyWord }) {
        for (qreal &column : *each)
            column += 2 * Padding + 1;
    }
    const bool wordsFit = std::accumulate(anyWord.cbegin(), anyWord.cend(), 0.0) <= width;
    m_widths = shared(natural, wordsFit ? anyWord : titleWord, width);

    const auto heightOf = [&](const QStringList &cells) {
        qreal height = LeastRow;
        for (int column = 0; column < columns && column < cells.size(); ++column) {
            height = std::max(height,
                PrintedText::height(painter, m_widths.at(column) - 2 * Padding, cells.at(column))
                    + Padding);
        }
        return height;
    };
    painter.setFont(PrintedText::font(CellText));
    m_headerHeight = heightOf(m_titles) + 2;
    painter.setFont(PrintedText::font(CellText, false));
    m_rowHeights.clear();
    for (const QStringList &row : std::as_const(m_rows))
        m_rowHeights.append(heightOf(row));
}

QVector<qreal> PrintedTable::shared(
    const QVector<qreal> &natural, const QVector<qreal> &least, qreal width)
{
    QVector<qreal> widths = natural;
    const auto sum = [](const QVector<qreal> &each) {
        return std::accumulate(each.cbegin(), each.cend(), 0.0);
    };
    const qreal total = sum(natural);
    if (total <= 0)
        return widths;
    // Room left over is shared out by the columns' widths.
    if (total <= width) {
        for (qreal &column : widths)
            column += (width - total) * column / total;
        return widths;
    }
    // Words wider than the page leave nothing to choose: each column keeps its share of the
    // widest words' room, and the longest words wrap where they must.
    const qreal leastTotal = sum(least);
    if (leastTotal >= width) {
        for (int column = 0; column < widths.size(); ++column)
            widths[column] = least.at(column) * width / leastTotal;
        return widths;
    }
    // Too little room is taken from what each column has beyond its widest word, in proportion:
    // a long name gives up more than a short title, and no word is cut.
    qreal beyond = 0;
    for (int column = 0; column < widths.size(); ++column)
        beyond += std::max(0.0, natural.at(column) - least.at(column));
    const qreal kept = (width - leastTotal) / beyond;
    for (int column = 0; column < widths.size(); ++column)
        widths[column]
            = least.at(column) + std::max(0.0, natural.at(column) - least.at(column)) * kept;
    return widths;
}

qreal PrintedTable::textWidth(int column) const
{
    return m_widths.value(column) - 2 * Padding;
}

int PrintedTable::rowsFitting(int first, qreal height) const
{
    qreal used = m_headerHeight;
    int count = 0;
    while (first + count < rowCount() && used + m_rowHeights.at(first + count) <= height) {
        used += m_rowHeights.at(first + count);
        ++count;
    }
    return std::max(count, std::min(1, rowCount() - first));
}

qreal PrintedTable::paint(QPainter &painter, const QPointF &topLeft, int first, int count) const
{
    painter.save();
    qreal top = topLeft.y();
    top += paintRow(painter, top, topLeft.x(), m_titles, {}, m_headerHeight, true);
    for (int row = first; row < first + count && row < rowCount(); ++row) {
        QVector<QColor> colours = m_colours.value(row);
        colours.resize(m_titles.size());
        for (QColor &colour : colours) {
            if (!colour.isValid() && row % 2 == 1)
                colour = OddRow;
        }
        top += paintRow(
            painter, top, topLeft.x(), m_rows.at(row), colours, m_rowHeights.at(row), false);
    }
    painter.setPen(QPen(Theme::Navy, 1.2));
    painter.setBrush(Qt::NoBrush);
    const qreal width = std::accumulate(m_widths.cbegin(), m_widths.cend(), 0.0);
    painter.drawRect(QRectF(topLeft, QSizeF(width, top - topLeft.y())));
    painter.restore();
    return top - topLeft.y();
}

qreal PrintedTable::paintRow(QPainter &painter, qreal top, qreal left, const QStringList &cells,
    const QVector<QColor> &colours, qreal height, bool header) const
{
    // The first column on the right, as the page reads.
    qreal right = left + std::accumulate(m_widths.cbegin(), m_widths.cend(), 0.0);
    painter.setFont(PrintedText::font(CellText, header));
    for (int column = 0; column < m_titles.size(); ++column) {
        const QRectF cell(right - m_widths.at(column), top, m_widths.at(column), height);
        const QColor fill = header ? Theme::Navy : colours.value(column);
        painter.setPen(QPen(Rule, 0.8));
        painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        painter.drawRect(cell);
        painter.setPen(header ? QColor(Qt::white) : QColor(Qt::black));
        PrintedText::draw(painter, cell.adjusted(Padding, 0, -Padding, 0), cells.value(column),
            Qt::AlignRight | Qt::AlignVCenter);
        right = cell.left();
    }
    return height;
}
