// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tableprintout.h"

#include "printedtext.h"
#include "theme.h"

#include <QPainter>

// Prints one PrintedTable with a title. layout() must run before paintPage(): it measures the
// title, lays out the table and fills m_pageStarts, and the page count is that list's size.
// paintPage() draws the title on the first page only, then the rows from its start up to the next
// page's start.
TablePrintout::TablePrintout(
    const QString &title, const PrintedTable &table, QPageLayout::Orientation orientation)
    : m_title(title)
    , m_table(table)
    , m_orientation(orientation)
{
}

int TablePrintout::layout(QPainter &painter, const QSizeF &body)
{
    painter.setFont(PrintedText::headingFont(20));
    // The 10 is a gap below the title: paintPage draws the title into m_titleHeight - 10.
    m_titleHeight = PrintedText::height(painter, body.width(), m_title) + 10;
    m_table.layout(painter, body.width());
    m_pageStarts = { 0 };
    // The first page loses the title's height. Later pages have the body's full height, and the
    // table repeats its header row on each of them.
    int row = m_table.rowsFitting(0, body.height() - m_titleHeight);
    while (row < m_table.rowCount()) {
        m_pageStarts.append(row);
        // rowsFitting returns at least one, so row always advances and the loop ends. For example,
        // with 50 rows, 20 on the first page and 25 on each page after, the starts are {0, 20,
        // 45}.
        row += m_table.rowsFitting(row, body.height());
    }
    return int(m_pageStarts.size());
}

void TablePrintout::paintPage(QPainter &painter, int page, const QSizeF &body)
{
    qreal top = 0;
    if (page == 0) {
        painter.setPen(Theme::Navy);
        painter.setFont(PrintedText::headingFont(20));
        PrintedText::draw(painter, QRectF(0, 0, body.width(), m_titleHeight - 10), m_title);
        top = m_titleHeight;
    }
    const int first = m_pageStarts.at(page);
    const int next
        = page + 1 < m_pageStarts.size() ? m_pageStarts.at(page + 1) : m_table.rowCount();
    m_table.paint(painter, QPointF(0, top), first, next - first);
}
