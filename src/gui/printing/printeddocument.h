// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageLayout>
#include <QString>

class QPainter;
class QSizeF;

// Something the program prints: laid out once for the page's body, then painted a page at a
// time inside the page's frame (DocumentPrinter). Sizes are in a 96th of an inch.
class PrintedDocument
{
public:
    virtual ~PrintedDocument() = default;

    // The printout's name, for the print queue.
    virtual QString title() const = 0;
    virtual QPageLayout::Orientation orientation() const { return QPageLayout::Portrait; }
    // A page handed out (a certificate) carries the program's name and the date, but not the
    // records it was printed from nor a page number.
    virtual bool isHandout() const { return false; }

    // Lays the document out for a body of the size given, with the painter that will paint it;
    // returns the number of pages.
    virtual int layout(QPainter &painter, const QSizeF &body) = 0;
    // Paints page (from 0) in the body, whose top left is the painter's origin.
    virtual void paintPage(QPainter &painter, int page, const QSizeF &body) = 0;
};
