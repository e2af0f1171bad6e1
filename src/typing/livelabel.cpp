#include "livelabel.h"

#include <QEvent>
#include <QStyle>

void LiveLabel::showText(const QString &text)
{
    if (text == this->text())
        return;
    const QRect changed = textArea(this->text()) | textArea(text);
    // Set straight on the attribute rather than through setUpdatesEnabled(), which would ask for
    // the whole box again when updates come back on.
    setAttribute(Qt::WA_UpdatesDisabled);
    setText(text);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    update(changed);
}

void LiveLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::LayoutDirectionChange)
        m_areas.clear();
}

void LiveLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    m_areas.clear();
}

QRect LiveLabel::textArea(const QString &text)
{
    if (text.isEmpty())
        return QRect();
    const auto known = m_areas.constFind(text);
    if (known != m_areas.constEnd())
        return *known;
    const QFontMetrics metrics = fontMetrics();
    const Qt::Alignment flags = QStyle::visualAlignment(layoutDirection(), alignment());
    // Where the label sets the text, by the advances of its letters ...
    const QRect line = style()->itemTextRect(metrics, contentsRect(), flags, isEnabled(), text);
    // ... and where the ink goes: marks and tails may reach past the advances.
    const QRect ink
        = metrics.tightBoundingRect(text).translated(line.left(), line.top() + metrics.ascent());
    const int side = 1 + metrics.height() / 8;
    const QRect area = QRect(QPoint(std::min(line.left(), ink.left()), ink.top()),
        QPoint(std::max(line.right(), ink.right()), ink.bottom()))
                           .adjusted(-side, -1, side, 1)
                           .intersected(rect());
    m_areas.insert(text, area);
    return area;
}
