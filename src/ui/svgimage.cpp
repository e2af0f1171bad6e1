/*
 * Paints its SVG resource over the whole widget on every paint through SvgPicture, so a resized
 * widget draws at its new size.
 */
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
    QPainter painter(this);
    SvgPicture::paint(painter, m_resource, rect());
}
