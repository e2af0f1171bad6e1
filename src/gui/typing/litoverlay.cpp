// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "litoverlay.h"

#include <QPaintEvent>
#include <QPainter>

LitOverlay::LitOverlay(const QString &name, const QRect &geometry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LitOverlay::setLit(bool lit)
{
    if (lit == m_lit)
        return;
    m_lit = lit;
    update();
}

void LitOverlay::prepare()
{
    m_picture.prepare(*this, [this](QPainter &painter) { paintLook(painter); });
}

void LitOverlay::forgetUnderlay()
{
    if (!m_underlay.isKept())
        return;
    m_underlay.forget();
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    update();
}

void LitOverlay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (m_underlay.isKept()) {
        const bool moved = !m_underlay.fits(painter) && Underlay::paintsOntoWindow(painter, *this);
        m_underlay.draw(painter);
        // The window was rearranged around the mark (its pixel ratio or its place to the
        // fraction of a pixel): what was kept is put back this once, and kept anew next time.
        if (moved)
            forgetUnderlay();
    } else if (!overlapsAnotherMark() && m_underlay.keep(painter, *this, event->region())) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    if (m_lit)
        m_picture.draw(painter, *this, [this](QPainter &target) { paintLook(target); });
}

void LitOverlay::moveEvent(QMoveEvent *event)
{
    forgetUnderlay();
    QWidget::moveEvent(event);
}

void LitOverlay::resizeEvent(QResizeEvent *event)
{
    forgetUnderlay();
    QWidget::resizeEvent(event);
}

void LitOverlay::hideEvent(QHideEvent *event)
{
    // A screen put away gives back what its marks kept; they keep it again when it shows.
    forgetUnderlay();
    QWidget::hideEvent(event);
}

// Where two marks overlap, what one keeps beneath it could hold the other's look.
bool LitOverlay::overlapsAnotherMark() const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return false;
    for (const QObject *child : parent->children()) {
        const auto *mark = qobject_cast<const LitOverlay *>(child);
        if (mark && mark != this && mark->geometry().intersects(geometry()))
            return true;
    }
    return false;
}
