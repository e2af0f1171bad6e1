// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typingbox.h"

#include <QKeyEvent>

const QString TypingBox::Name = QStringLiteral("اكتب هنا");

TypingBox::TypingBox(const QRect &geometry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TxtType"));
    setAccessibleName(Name);
    setGeometry(geometry);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TypingBox::keyPressEvent(QKeyEvent *event)
{
    QString text = event->text();
    // Keys that type nothing (arrows, Home, function keys) carry no character either.
    if (text.isEmpty()) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            text = QChar(13);
            break;
        case Qt::Key_Backspace:
            text = QChar(8);
            break;
        default:
            event->ignore();
            return;
        }
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    for (const QChar c : std::as_const(text))
        Q_EMIT characterTyped(c);
    event->accept();
}

bool TypingBox::focusNextPrevChild(bool)
{
    // Tab is a key like any other here.
    return false;
}
