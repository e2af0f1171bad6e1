// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "themedcheckbox.h"

#include "arrownavigation.h"
#include "focusring.h"
#include "theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// Side of the square check box in pixels.
constexpr qreal BoxSize = 26;
// From the row's edge to the box, and from the box to the caption.
constexpr qreal Margin = 14;
constexpr qreal Gap = 12;

} // namespace

ThemedCheckBox::ThemedCheckBox(
    const QString &objectName, const QRect &geometry, const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
    setFont(Theme::font(Theme::ArabicTransparent, 15, true));
}

QRectF ThemedCheckBox::boxRect() const
{
    // Centred vertically. A row 40 high gives a top of (40 − 26) / 2 = 7.
    const qreal top = (height() - BoxSize) / 2;
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Right to left, the box sits at the right edge: a row 300 wide gives 300 − 14 − 26 = 260.
    // Left to right, it sits at x 14.
    const qreal left = rightToLeft ? width() - Margin - BoxSize : Margin;
    return QRectF(left, top, BoxSize, BoxSize);
}

bool ThemedCheckBox::hitButton(const QPoint &pos) const
{
    // Every point of the row toggles the box, caption included, not only the parts QCheckBox would
    // count.
    return rect().contains(pos);
}

void ThemedCheckBox::keyPressEvent(QKeyEvent *event)
{
    const bool vertical = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    // Only Up and Down are offered to ArrowNavigation. Other keys, and arrows it does not take, go
    // to QCheckBox, where Space toggles.
    if (vertical && ArrowNavigation::handle(this, event))
        return;
    QCheckBox::keyPressEvent(event);
}

// Everything is drawn here: box, tick, caption and focus ring.
void ThemedCheckBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const QRectF box = boxRect();

    // Checked shades like a navy plate, or from lilac to QuietInk when disabled. Unchecked is
    // plain white.
    if (isChecked()) {
        QLinearGradient shade(box.topLeft(), box.bottomLeft());
        shade.setColorAt(0, enabled ? Theme::NavyShine : Theme::Lilac);
        shade.setColorAt(1, enabled ? Theme::Navy : Theme::QuietInk);
        painter.setBrush(shade);
    } else {
        painter.setBrush(Qt::white);
    }
    painter.setPen(QPen(enabled ? Theme::NavyEdge : Theme::QuietInk, 1.5));
    painter.drawRoundedRect(box, 6, 6);
    if (isChecked()) {
        QPainterPath tick;
        // For a box at (L, T), the tick runs (L+6, T+14) → (L+11, T+19) → (L+20, T+7): the centre
        // is T+13 and the bottom is T+26.
        tick.moveTo(box.left() + 6, box.center().y() + 1);
        tick.lineTo(box.left() + 11, box.bottom() - 7);
        tick.lineTo(box.right() - 6, box.top() + 7);
        // No brush, so the tick's path is stroked and not filled.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
    }

    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QRectF caption = QRectF(rect());
    // The caption takes the rest of the row beyond a 12px gap, on the far side of the box. With
    // the box at 260, a right-to-left caption ends at 248.
    if (rightToLeft)
        caption.setRight(box.left() - Gap);
    else
        caption.setLeft(box.right() + Gap);
    painter.setPen(enabled ? Theme::Navy : Theme::QuietInk);
    painter.setFont(font());
    // AlignAbsolute keeps AlignLeft and AlignRight as real sides, so a right-to-left widget does
    // not swap them.
    painter.drawText(caption,
        Qt::AlignVCenter | Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft),
        text());

    // Drawn last, so the ring lies over both the box and the caption.
    if (hasFocus())
        FocusRing::paint(painter, rect());
}
