// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printeddocument.h"
#include "printedtable.h"

// A table printed over as many pages as its rows take, under its title on the first page and
// with its header row on every page: the class overview prints so.
class TablePrintout : public PrintedDocument
{
public:
    TablePrintout(const QString &title, const PrintedTable &table,
        QPageLayout::Orientation orientation = QPageLayout::Portrait);

    QString title() const override { return m_title; }
    QPageLayout::Orientation orientation() const override { return m_orientation; }
    int layout(QPainter &painter, const QSizeF &body) override;
    void paintPage(QPainter &painter, int page, const QSizeF &body) override;

private:
    QString m_title;
    PrintedTable m_table;
    QPageLayout::Orientation m_orientation;
    // The first row of each page.
    QVector<int> m_pageStarts;
    qreal m_titleHeight = 0;
};
