// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "imagehotspot.h"

#include "arrownavigation.h"
#include "focusring.h"

#include <QKeyEvent>
#include <QPainter>

ImageHotspot::ImageHotspot(
    const QString &name, const QRect &geometry, const QString &caption, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAccessibleName(caption);
    // The keyboard's focus only: a click leaves the keys where they were.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ImageHotspot::paintEvent(QPaintEvent *)
{
    // The button is part of the background picture; only the focus ring is drawn here.
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect());
}

void ImageHotspot::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        click();
        return;
    }
    if (ArrowNavigation::handle(this, event))
        return;
    QAbstractButton::keyPressEvent(event);
}
