// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QPushButton>
#include <QString>
#include <algorithm>

// Where a button's caption, as drawn, runs onto the button's edge: its dark ink looked for
// between the button's left and right edges, a few pixels in. Empty when the caption is clear of
// both; otherwise what was found, for the test's message.
inline QString captionCut(QPushButton &button)
{
    const QImage drawn = button.grab().toImage();
    const int edge = 4 * int(drawn.devicePixelRatio());
    int left = drawn.width();
    int right = -1;
    for (int y = edge; y < drawn.height() - edge; ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qGray(drawn.pixel(x, y)) < 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right >= 0 && left >= edge && right < drawn.width() - edge)
        return {};
    return QStringLiteral("%1: ink from %2 to %3 of %4")
        .arg(button.text())
        .arg(left)
        .arg(right)
        .arg(drawn.width());
}
