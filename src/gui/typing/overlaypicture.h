// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <functional>

class QPainter;
class QWidget;

// The picture of a small widget that comes and goes over others (a lit key, a fingertip dot),
// rendered once and copied whenever the widget shows, so that a keystroke that shows it pays a
// copy rather than the drawing. It is rendered at the fraction of a pixel where the widget lies
// in its window, so that it looks exactly as the widget painting itself in place would.
class OverlayPicture
{
public:
    // Paints the widget's look in its own coordinates.
    using Paint = std::function<void(QPainter &)>;

    // Renders the picture unless it is up to date for where the widget lies and its pixel ratio.
    void prepare(const QWidget &widget, const Paint &paint);
    // Prepares, then copies the picture in the widget's paint event.
    void draw(QPainter &painter, const QWidget &widget, const Paint &paint);

private:
    QPixmap m_picture;
    QPointF m_fraction;
    QSize m_size;
    qreal m_ratio = 0.0;
};
