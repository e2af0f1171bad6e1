// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layoutindicator.h"

#include "arabickeyboardfilter.h"
#include "fontsubstitutions.h"
#include "theme.h"

#include <QPainter>

LayoutIndicator::LayoutIndicator(ArabicKeyboardFilter *keyboard, QWidget *parent)
    : QAbstractButton(parent)
    , m_keyboard(keyboard)
{
    // The button never takes focus, so clicking it leaves the keyboard on whatever field was being
    // typed in when the layout changed.
    setObjectName(QStringLiteral("LayoutIndicator"));
    setFixedSize(Width, Height);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("تبديل لغة لوحة المفاتيح (Alt+Shift)"));
    // A click only asks the filter to switch; the caption is updated by the modeChanged connection
    // below, so it also follows a switch made from the keyboard.
    connect(this, &QAbstractButton::clicked, m_keyboard, &ArabicKeyboardFilter::toggleMode);
    connect(m_keyboard, &ArabicKeyboardFilter::modeChanged, this, &LayoutIndicator::updateCaption);
    // Sets the first caption now, because no modeChanged arrives until the mode first changes.
    updateCaption();
}

void LayoutIndicator::updateCaption()
{
    const bool arabic = m_keyboard->mode() == ArabicKeyboardFilter::Mode::Arabic;
    setText(arabic ? QStringLiteral("ع") : QStringLiteral("EN"));
    setAccessibleName(text());
    // Repaints so the plate colour, which paintEvent picks from the mode, changes together with
    // the text.
    update();
}

void LayoutIndicator::paintEvent(QPaintEvent *)
{
    const bool arabic = m_keyboard->mode() == ArabicKeyboardFilter::Mode::Arabic;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 1-pixel inset keeps the 1.5-pixel border inside the widget: 40 by 26 gives a 38 by 24 box
    // at (1, 1).
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(arabic ? Theme::DarkRed : QColor(40, 40, 90));
    painter.drawRoundedRect(box, 6, 6);
    // The first text of a run: asked for by the font that shows it, which loads at once.
    QFont font(FontSubstitutions::face(arabic ? Theme::ArabicTransparent : Theme::Arial));
    font.setBold(true);
    // Fixed pixel sizes suit the fixed 40 by 26 button; the Arabic letter is drawn larger than the
    // two Latin letters.
    font.setPixelSize(arabic ? 17 : 13);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, text());
}
