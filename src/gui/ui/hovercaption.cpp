// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hovercaption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

HoverCaption::HoverCaption(QWidget *screen, Show show, OnBackground onBackground)
    : QObject(screen)
    , m_screen(screen)
    , m_show(std::move(show))
    , m_onBackground(onBackground)
{
    // The background is told of every move, not only of moves with a button held.
    screen->setMouseTracking(true);
    screen->installEventFilter(this);
}

void HoverCaption::watch(QWidget *area, const QString &caption)
{
    m_captions.insert(area, caption);
    area->installEventFilter(this);
}

bool HoverCaption::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The keyboard arriving on an area shows its caption as the pointer would.
    if (type != QEvent::Enter && type != QEvent::MouseMove && type != QEvent::FocusIn)
        return false;
    const auto caption = m_captions.constFind(watched);
    if (caption != m_captions.constEnd()) {
        m_show(*caption);
    } else if (watched == m_screen && type == QEvent::MouseMove
        && m_onBackground == OnBackground::Clear) {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (!m_screen->childAt(move->position().toPoint()))
            m_show(QString());
    }
    return false;
}
