// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handcursor.h"

#include "svgpicture.h"

namespace {

// create and renderAhead use the same path, size and ratio, so both ask SvgPicture for the same
// picture.
const QString Picture = QStringLiteral(":/assets/hand_cursor.svg");

} // namespace

QCursor HandCursor::create(qreal devicePixelRatio)
{
    // The hot spot at (12, 1) of the 32 x 32 picture is the point that clicks.
    return QCursor(
        SvgPicture::pixmap(Picture, QSize(Size, Size), devicePixelRatio), HotSpotX, HotSpotY);
}

void HandCursor::renderAhead(qreal devicePixelRatio)
{
    SvgPicture::renderAhead(Picture, QSize(Size, Size), devicePixelRatio);
}
