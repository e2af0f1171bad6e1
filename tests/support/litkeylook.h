// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>

// A lit key's look, as the tests of the marks draw it: antialiased edges at fractions of a pixel,
// where a copy misplaced, resampled or put over the wrong pixels shows.
inline void paintLitKeyLook(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 0, 0), 1.5));
    painter.setBrush(QColor(230, 30, 30));
    painter.drawRoundedRect(QRectF(1.3, 1.7, 27.4, 19.1), 4, 4);
}
