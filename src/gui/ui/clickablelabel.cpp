// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clickablelabel.h"

#include "arrownavigation.h"
#include "focusring.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickableLabel::ClickableLabel(const QString &name, const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setObjectName(name);
    setAccessibleName(caption);
    // Tab reaches the label but a mouse click does not give it focus, so clicking it leaves the
    // keyboard focus and its ring where they were.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Any press other than the left button clears the pressed state, so a right press followed by
    // a left release emits nothing.
    m_pressed = event->button() == Qt::LeftButton;
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Like a button, a press that is dragged off the caption before release is no click.
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // Cleared on every release, whatever the button, so each click needs its own left press.
    m_pressed = false;
    if (click)
        Q_EMIT clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    // Only the keypad flag is ignored, so Enter on the keypad counts while Shift+Space or
    // Ctrl+Enter fall through to the other handlers.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain
        && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
            || event->key() == Qt::Key_Space)) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    // Keys that do not press the label go to ArrowNavigation first; only when it returns false
    // does QLabel see them.
    if (ArrowNavigation::handle(this, event))
        return;
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The ring is drawn after the label's text, so it lies over it.
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect());
}
