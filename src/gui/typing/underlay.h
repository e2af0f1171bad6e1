// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

class QPainter;
class QRegion;
class QWidget;

// The pixels the window drew beneath a small widget (a lit key, a fingertip dot), kept from a
// paint of the window in which everything beneath it was drawn. A widget that keeps them can
// cover its place itself, so that lighting or dimming it repaints it alone rather than the
// keyboard, the hands and the screen's background under it as well: Qt paints what lies beneath
// a widget that does not cover its place, on every change of it.
//
// They are taken from the window's own pixels, so that the copy is exact by construction. They
// stay right while what lies beneath stays as it was: the widget forgets them when it moves or
// changes size, when its pixel ratio or place in the window changes, and when told that what is
// beneath it changed.
class Underlay
{
public:
    // Keeps what the window drew beneath the widget, from within the widget's paint event, before
    // the widget draws anything: only where this paint is onto the window itself, covers the
    // whole widget in one rectangle and had everything beneath drawn first (the widget does not
    // cover its place yet). Returns whether it kept them.
    bool keep(QPainter &painter, const QWidget &widget, const QRegion &paintRegion);
    bool isKept() const { return !m_pixels.isNull(); }
    // Whether the pixels kept are still those beneath the widget as this painter draws it: the
    // same pixel ratio and the same place to the fraction of a pixel.
    bool fits(const QPainter &painter) const;
    // Copies the pixels kept back where they were taken from.
    void draw(QPainter &painter) const;
    void forget();

    // Whether the painter draws onto the window's own pixels, rather than into a picture of the
    // widget taken with QWidget::grab() or render().
    static bool paintsOntoWindow(const QPainter &painter, const QWidget &widget);

private:
    QImage m_pixels;
    // Where the widget's origin lay, in the window's pixels, and the rectangle of pixels kept.
    QPointF m_origin;
    QRect m_rect;
    qreal m_ratio = 0.0;
};
