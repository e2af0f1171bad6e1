// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "livelabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

void LiveLabel::showText(const QString &text)
{
    if (text == this->text())
        return;
    const QRect changed = shaped(this->text()).area | shaped(text).area;
    // Set straight on the attribute rather than through setUpdatesEnabled(), which would ask for
    // the whole box again when updates come back on.
    setAttribute(Qt::WA_UpdatesDisabled);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(changed);
}

void LiveLabel::paintEvent(QPaintEvent *event)
{
    if (textFormat() == Qt::RichText || wordWrap() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    const Shaped &text = shaped(this->text());
    QPainter painter(this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    if (text.overflows)
        painter.setClipRect(contentsRect());
    text.layout->draw(&painter, text.origin);
}

void LiveLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LayoutDirectionChange)
        m_shaped.clear();
}

void LiveLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    m_shaped.clear();
}

const LiveLabel::Shaped &LiveLabel::shaped(const QString &text)
{
    const auto known = m_shaped.constFind(text);
    if (known != m_shaped.constEnd())
        return *known;
    Shaped shaped;
    if (!text.isEmpty()) {
        const QFontMetrics metrics = fontMetrics();
        const Qt::Alignment flags = QStyle::visualAlignment(layoutDirection(), alignment());
        // Where the label sets the text, by the advances of its letters ...
        const QRect line = style()->itemTextRect(metrics, contentsRect(), flags, isEnabled(), text);
        // Shaped and placed as QPainter::drawText() shapes and places one line, to the fraction
        // of a pixel, and clipped to the box as it clips.
        shaped.layout = std::make_shared<QTextLayout>(text, font());
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(layoutDirection());
        shaped.layout->setTextOption(option);
        shaped.layout->setCacheEnabled(true);
        shaped.layout->beginLayout();
        QTextLine first = shaped.layout->createLine();
        first.setLineWidth(0x01000000);
        shaped.layout->endLayout();
        const QRectF box = contentsRect();
        const qreal width = first.horizontalAdvance();
        // Not QTextLine::height(), which rounds up.
        const qreal height = first.ascent() + first.descent();
        const qreal left = flags & Qt::AlignRight ? box.x() + box.width() - width
            : flags & Qt::AlignHCenter            ? box.x() + (box.width() - width) / 2
                                                  : box.x();
        const qreal top = flags & Qt::AlignBottom ? box.y() + box.height() - height
            : flags & Qt::AlignVCenter            ? box.y() + (box.height() - height) / 2
                                                  : box.y();
        shaped.origin = QPointF(left, top);
        shaped.overflows = !box.contains(QRectF(shaped.origin, QSizeF(width, height)));
        // ... and where the ink goes: marks and tails may reach past the advances.
        const QRect ink = metrics.tightBoundingRect(text).translated(
            line.left(), line.top() + metrics.ascent());
        const int side = 1 + metrics.height() / 8;
        shaped.area = QRect(QPoint(std::min(line.left(), ink.left()), ink.top()),
            QPoint(std::max(line.right(), ink.right()), ink.bottom()))
                          .adjusted(-side, -1, side, 1)
                          .intersected(rect());
    }
    return *m_shaped.insert(text, shaped);
}
