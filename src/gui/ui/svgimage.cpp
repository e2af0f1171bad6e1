// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "svgimage.h"

#include "svgpicture.h"

#include <QPainter>

SvgImage::SvgImage(
    const QString &name, const QString &resource, const QRect &geometry, QWidget *parent)
    : QWidget(parent)
    , m_resource(resource)
{
    setObjectName(name);
    setGeometry(geometry);
}

void SvgImage::paintEvent(QPaintEvent *)
{
    // The picture is rendered again only when none is held, or when its ratio or pixel size no
    // longer matches, as after a resize.
    SvgPicture::keepFresh(m_picture, m_resource, size(), devicePixelRatioF());
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void SvgImage::hideEvent(QHideEvent *event)
{
    // The picture's memory is freed while the control is hidden; the next paint fetches it again.
    m_picture = QPixmap();
    QWidget::hideEvent(event);
}
