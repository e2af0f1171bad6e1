// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readingorder.h"

#include <QWidget>
#include <algorithm>

namespace ReadingOrder {

QList<QWidget *> of(const QWidget *screen)
{
    QList<QWidget *> controls;
    for (QObject *object : screen->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow() && (widget->focusPolicy() & Qt::TabFocus))
            controls.append(widget);
    }
    std::sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        return a->geometry().top() < b->geometry().top();
    });
    // Row by row: a row is the first control left and every control whose height overlaps it.
    QList<QWidget *> ordered;
    while (!controls.isEmpty()) {
        const QRect first = controls.first()->geometry();
        QList<QWidget *> row;
        for (auto it = controls.begin(); it != controls.end();) {
            const QRect here = (*it)->geometry();
            if (here.top() <= first.bottom() && first.top() <= here.bottom()) {
                row.append(*it);
                it = controls.erase(it);
            } else {
                ++it;
            }
        }
        std::stable_sort(row.begin(), row.end(), [](const QWidget *a, const QWidget *b) {
            return a->geometry().right() > b->geometry().right();
        });
        ordered += row;
    }
    return ordered;
}

void apply(QWidget *screen)
{
    apply(screen, of(screen));
}

void apply(QWidget *screen, const QList<QWidget *> &controls)
{
    // A screen that hands its focus on to one of its controls is no stop of its own.
    QWidget *previous = screen->focusProxy() ? nullptr : screen;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace ReadingOrder
