// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusring.h"

#include "theme.h"

#include <QPainter>
#include <QPen>

namespace FocusRing {

void paint(QPainter &painter, const QRect &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // A navy edge 2 pixels wide along the control's border, the gold band 3 pixels wide inside.
    const QRectF edge = QRectF(area).adjusted(1, 1, -1, -1);
    const qreal radius = std::min<qreal>(8, std::min(edge.width(), edge.height()) / 3);
    painter.setPen(QPen(Theme::FocusRingEdge, 2));
    painter.drawRoundedRect(edge, radius, radius);
    painter.setPen(QPen(Theme::FocusRing, 3));
    painter.drawRoundedRect(edge.adjusted(2.5, 2.5, -2.5, -2.5), radius, radius);
    painter.restore();
}

} // namespace FocusRing
