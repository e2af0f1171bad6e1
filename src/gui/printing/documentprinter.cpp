// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "documentprinter.h"

#include "pageframe.h"
#include "printeddocument.h"

#include <QPagedPaintDevice>
#include <QPainter>

void DocumentPrinter::setUp(QPagedPaintDevice &device, const PrintedDocument &document)
{
    // These margins are 15 mm left and right and 12 mm top and bottom, in the document's own
    // orientation.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), document.orientation(),
        QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
}

bool DocumentPrinter::print(
    PrintedDocument &document, const PageFrame &frame, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The scale is device dots per layout unit: a 1200 dpi device gives 1200 / 96 = 12.5. The
    // paintable rectangle is divided back by it, so page is measured in 96ths of an inch.
    const qreal scale = qreal(device.logicalDpiX()) / Resolution;
    painter.scale(scale, scale);
    const QRect paintable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const QRectF page(0, 0, paintable.width() / scale, paintable.height() / scale);
    const QRectF body = frame.body(page);

    // The document is laid out once, before any page, with the same painter that paints it, so its
    // measured text matches what is drawn.
    const int pages = document.layout(painter, body.size());
    for (int index = 0; index < pages; ++index) {
        // The device starts on its first page after begin(), so newPage() is called only between
        // pages.
        if (index > 0 && !device.newPage())
            return false;
        frame.paint(painter, page, index + 1, pages, document.isHandout());
        // save/restore keeps the translation to the body's origin from reaching the next page's
        // frame.
        painter.save();
        painter.translate(body.topLeft());
        document.paintPage(painter, index, body.size());
        painter.restore();
    }
    return painter.end();
}
