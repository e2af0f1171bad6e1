// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrownavigation.h"

#include <QKeyEvent>
#include <QWidget>
#include <limits>

namespace ArrowNavigation {

namespace {

bool takesTab(const QWidget *widget)
{
    // isVisibleTo(parent) checks only the widget's own hidden state below its parent. Controls on
    // a screen that is not yet shown still count.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(widget->parentWidget())
        && widget->isEnabled();
}

bool overlapsColumn(const QRect &a, const QRect &b)
{
    // QRect's right and bottom edges are inclusive, so sharing a single pixel column or row counts
    // as overlapping.
    return a.left() <= b.right() && b.left() <= a.right();
}

bool overlapsRow(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

} // namespace

QWidget *neighbour(const QWidget *control, int key)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QRect from = control->geometry();
    QWidget *nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    // Only direct siblings under the same parent are candidates. Windows, and controls Tab would
    // skip, are passed over.
    for (QObject *object : parent->children()) {
        auto *candidate = qobject_cast<QWidget *>(object);
        if (!candidate || candidate == control || candidate->isWindow() || !takesTab(candidate))
            continue;
        const QRect to = candidate->geometry();
        // Distance runs between centres along the key's axis. A candidate that does not overlap on
        // the other axis stays at -1 and is never chosen.
        int distance = -1;
        switch (key) {
        case Qt::Key_Up:
            distance = overlapsColumn(from, to) ? from.center().y() - to.center().y() : -1;
            break;
        case Qt::Key_Down:
            distance = overlapsColumn(from, to) ? to.center().y() - from.center().y() : -1;
            break;
        case Qt::Key_Left:
            distance = overlapsRow(from, to) ? from.center().x() - to.center().x() : -1;
            break;
        case Qt::Key_Right:
            distance = overlapsRow(from, to) ? to.center().x() - from.center().x() : -1;
            break;
        default:
            return nullptr;
        }
        // Only a strictly positive distance counts, so a candidate level with the control, or
        // behind it, is never picked. With Up from centre y 100, candidates at y 60 and y 80 give
        // 40 and 20, so y 80 wins. On a tie, the earlier child is kept.
        if (distance > 0 && distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool handle(QWidget *control, QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return false;
    }
    // Any modifier other than the keypad one, such as Shift or Ctrl, leaves the arrow to other
    // handlers.
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (QWidget *next = neighbour(control, event->key()))
        next->setFocus(Qt::TabFocusReason);
    // At the end of a group the key is spent all the same: the screen behind has no use for it.
    event->accept();
    return true;
}

} // namespace ArrowNavigation
