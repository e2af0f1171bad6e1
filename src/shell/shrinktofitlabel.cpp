/*
 * A label that keeps its design rectangle and font and, each time its caption is set, shrinks the
 * font in quarter-point steps until the text fits, down to 8 points at least.
 */
#include "shrinktofitlabel.h"

#include <QFontMetrics>

namespace {

constexpr qreal SmallestPointSize = 8.0;
constexpr qreal Step = 0.25;

} // namespace

ShrinkToFitLabel::ShrinkToFitLabel(
    const QString &name, const QRect &geometry, const QFont &designFont, QWidget *parent)
    : QLabel(parent)
    , m_designFont(designFont)
    , m_designGeometry(geometry)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(designFont);
}

void ShrinkToFitLabel::setCaption(const QString &caption)
{
    setText(caption);
    fit();
}

bool ShrinkToFitLabel::fits(const QFont &font) const
{
    const QFontMetrics metrics(font);
    const int width = m_designGeometry.width() - 2 * margin();
    if (!wordWrap())
        return metrics.horizontalAdvance(text()) <= width;
    const QRect needed
        = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | alignment(), text());
    return needed.width() <= width && needed.height() <= m_designGeometry.height();
}

void ShrinkToFitLabel::fit()
{
    QFont font = m_designFont;
    // Each size is tested before the next is set: a 12-point font that never fits is tried at 12,
    // 11.75 … 8.25 and ends at 8.
    for (qreal size = m_designFont.pointSizeF(); size > SmallestPointSize && !fits(font);
         size -= Step)
        font.setPointSizeF(size - Step);
    setFont(font);

    QRect geometry = m_designGeometry;
    const int lineHeight = QFontMetrics(font).height();
    // A single line taller than the box would be clipped, so the box grows, split around its
    // middle: a 20-pixel line in a 15-pixel box moves the top up 2 and the bottom down 3.
    if (!wordWrap() && lineHeight > geometry.height()) {
        const int grow = lineHeight - geometry.height();
        geometry.adjust(0, -grow / 2, 0, grow - grow / 2);
    }
    setGeometry(geometry);
}
