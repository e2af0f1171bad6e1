// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captionpanel.h"

#include "theme.h"

#include <QPainter>

const CaptionPanel::Look CaptionPanel::SignInHint { 16, Theme::SignInHintFill,
    Theme::SignInHintEdge };
const CaptionPanel::Look CaptionPanel::DictationTip { 12, Theme::DictationTipFill,
    Theme::DictationTipEdge };

// The panel is a sibling of the caption, sharing its parent, and is stacked under it so it draws
// as its backdrop. Mouse events pass through it.
CaptionPanel::CaptionPanel(
    const QString &name, const QRect &geometry, const Look &look, QWidget *caption)
    : QWidget(caption->parentWidget())
    , m_look(look)
    , m_caption(caption)
{
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    stackUnder(caption);
    // The panel starts hidden, and so does its caption.
    showFor(QString());
}

void CaptionPanel::showFor(const QString &text)
{
    // Only visibility follows the text: empty hides both the panel and the caption. The caption's
    // text is not set here.
    setVisible(!text.isEmpty());
    m_caption->setVisible(!text.isEmpty());
}

void CaptionPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_look.edge, 1));
    painter.setBrush(m_look.fill);
    // The rectangle is inset half a pixel so the 1-pixel edge is centred on whole pixels and not
    // clipped at the widget's bounds. The translucent background leaves the corners clear.
    painter.drawRoundedRect(
        QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_look.radius, m_look.radius);
}
