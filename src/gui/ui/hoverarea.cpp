// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hoverarea.h"

#include "arrownavigation.h"
#include "focusring.h"

#include <QKeyEvent>
#include <QPainter>

HoverArea::HoverArea(
    const QString &name, const QRect &geometry, const QString &accessibleName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void HoverArea::paintEvent(QPaintEvent *)
{
    // The area is part of the background picture; only the focus ring is drawn here.
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect());
}

void HoverArea::keyPressEvent(QKeyEvent *event)
{
    if (!ArrowNavigation::handle(this, event))
        QWidget::keyPressEvent(event);
}
