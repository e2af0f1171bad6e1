// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapemark.h"

#include <QPainter>

ShapeMark::ShapeMark(const QString &name, Form form, const QRect &geometry, const QColor &fill,
    const QColor &border, QWidget *parent)
    : LitOverlay(name, geometry, parent)
    , m_form(form)
    , m_fill(fill)
    , m_border(border)
{
}

void ShapeMark::paintLook(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(m_fill);
    // Insetting by half a pixel centres the 1-pixel antialiased border on pixel centres inside
    // rect(), so the stroke is not clipped at the widget's edges. For example, a 17 by 17 widget
    // draws its shape from 0.5 to 16.5.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_form == Form::Circle)
        painter.drawEllipse(shape);
    else
        painter.drawRect(shape);
}
