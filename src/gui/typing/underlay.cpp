// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "underlay.h"

#include "svgpicture.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace {

// The window's own pixels when the painter draws onto them, as opposed to a picture of the widget
// taken with QWidget::grab() or render(), whose pixels lie elsewhere.
QImage *windowPixels(const QPainter &painter, const QWidget &widget)
{
    QPaintEngine *engine = painter.paintEngine();
    QBackingStore *store = widget.window()->backingStore();
    if (!engine || !store || engine->paintDevice() != store->paintDevice()
        || engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    return static_cast<QImage *>(engine->paintDevice());
}

QPointF originOf(const QTransform &device)
{
    return device.map(QPointF(0, 0));
}

} // namespace

bool Underlay::keep(QPainter &painter, const QWidget &widget, const QRegion &paintRegion)
{
    forget();
    const QImage *window = windowPixels(painter, widget);
    const QTransform device = painter.deviceTransform();
    if (!window || device.type() > QTransform::TxScale || !paintRegion.contains(widget.rect()))
        return false;
    // What this paint may draw, in the window's pixels: the widget's place, rounded as Qt rounds
    // it, and everything beneath already drawn there.
    const QRegion clip = painter.paintEngine()->systemClip();
    if (clip.rectCount() != 1 || !window->rect().contains(clip.boundingRect()))
        return false;
    m_rect = clip.boundingRect();
    m_pixels = window->copy(m_rect);
    m_origin = originOf(device);
    m_ratio = device.m11();
    // Drawn back one for one with the window's pixels.
    m_pixels.setDevicePixelRatio(m_ratio);
    return true;
}

bool Underlay::fits(const QPainter &painter) const
{
    const QTransform device = painter.deviceTransform();
    return device.m11() == m_ratio && originOf(device) == m_origin;
}

void Underlay::draw(QPainter &painter) const
{
    if (m_pixels.isNull())
        return;
    painter.save();
    // Put back as they were, nothing blended with what the window holds there now, at the same
    // place from the widget's origin as when they were taken. Where a picture of the widget is
    // taken elsewhere, that place rounds to the nearest whole pixel.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    SvgPicture::drawPixelForPixel(
        painter, (QPointF(m_rect.topLeft()) - m_origin) / m_ratio, m_pixels);
    painter.restore();
}

bool Underlay::paintsOntoWindow(const QPainter &painter, const QWidget &widget)
{
    return windowPixels(painter, widget) != nullptr;
}

void Underlay::forget()
{
    m_pixels = QImage();
}
