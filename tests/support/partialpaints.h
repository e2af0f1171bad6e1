// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QPalette>
#include <QWidget>

// For widgets that draw again only part of themselves: a window to hold them, on a plain colour,
// and what the window holds after their partial paints, in its own pixels (a fresh grab would
// draw everything again and show nothing of what was left behind).
namespace PartialPaints {

inline void fillWith(QWidget &window, const QColor &colour)
{
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// Empty where the window's backing store is not an image (no raster window).
inline QImage held(QWidget &window)
{
    QPaintDevice *device = window.backingStore() ? window.backingStore()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return QImage();
    return *static_cast<QImage *>(device);
}

} // namespace PartialPaints
