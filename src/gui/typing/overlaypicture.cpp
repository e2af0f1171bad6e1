// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "overlaypicture.h"

#include "svgpicture.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

namespace {

QPointF fractionOf(const QPointF &point)
{
    return QPointF(point.x() - std::floor(point.x()), point.y() - std::floor(point.y()));
}

} // namespace

void OverlayPicture::prepare(const QWidget &widget, const Paint &paint)
{
    const qreal ratio = widget.devicePixelRatioF();
    const QPointF fraction = fractionOf(QPointF(widget.mapTo(widget.window(), QPoint())) * ratio);
    if (!m_picture.isNull() && ratio == m_ratio && fraction == m_fraction
        && widget.size() == m_size)
        return;
    m_ratio = ratio;
    m_fraction = fraction;
    m_size = widget.size();
    m_picture = QPixmap(QSize(int(std::ceil(m_size.width() * ratio + fraction.x())),
        int(std::ceil(m_size.height() * ratio + fraction.y()))));
    m_picture.fill(Qt::transparent);
    QPainter painter(&m_picture);
    painter.translate(fraction);
    painter.scale(ratio, ratio);
    paint(painter);
    painter.end();
    m_picture.setDevicePixelRatio(ratio);
}

void OverlayPicture::draw(QPainter &painter, const QWidget &widget, const Paint &paint)
{
    prepare(widget, paint);
    // The picture's first pixel is the whole pixel at or before the widget's origin; it is copied
    // pixel for pixel rather than sampled through the painter's scale.
    SvgPicture::drawPixelForPixel(painter, -m_fraction / m_ratio, m_picture);
}
