// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labelfit.h"

#include <QLabel>

namespace {

bool fits(const QLabel *label, const QSize &room)
{
    // A wrapped label keeps the room's width, so only its wrapped height is compared.
    if (label->wordWrap())
        return label->heightForWidth(room.width()) <= room.height();
    // An unwrapped label needs its one-line size hint to fit both ways.
    const QSize needed = label->sizeHint();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

} // namespace

bool LabelFit::shrinkToFit(QLabel *label, const QSize &room, qreal smallestShare)
{
    QFont font = label->font();
    const qreal designed = font.pointSizeF();
    const qreal smallest = designed * smallestShare;
    qreal size = designed;
    // The size steps down by 0.25 point: a designed 12 with share 0.6 gives a smallest of 7.2, so
    // the last size tried is 7.25, since 7.0 would be below it.
    while (!fits(label, room) && size - 0.25 >= smallest) {
        size -= 0.25;
        font.setPointSizeF(size);
        label->setFont(font);
    }
    // When this is false, the label keeps the smallest size tried even though the text still
    // overflows.
    return fits(label, room);
}
