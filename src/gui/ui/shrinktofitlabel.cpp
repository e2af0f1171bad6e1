// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shrinktofitlabel.h"

#include "labelfit.h"

#include <QFontMetrics>

namespace {

// Passed to LabelFit::shrinkToFit as a fraction of the design size, so the floor stays at 8 points
// whatever the design is: a 16-point face may go down to 8 / 16 = 0.5 of its size.
constexpr qreal SmallestPointSize = 8.0;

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

void ShrinkToFitLabel::fit()
{
    // Each fit starts again from the design font, so a short caption set after a long one gets its
    // full size back.
    setFont(m_designFont);
    // A single line may grow taller than the label (below); only its width is bounded.
    const QSize room(
        m_designGeometry.width(), wordWrap() ? m_designGeometry.height() : QWIDGETSIZE_MAX);
    LabelFit::shrinkToFit(this, room, SmallestPointSize / m_designFont.pointSizeF());
    const QFont font = this->font();

    // The label is rebuilt from its design geometry, so growth from an earlier caption never adds
    // up. A 20-pixel label with a 25-pixel line grows by 5: 2 above and 3 below.
    QRect geometry = m_designGeometry;
    const int lineHeight = QFontMetrics(font).height();
    if (!wordWrap() && lineHeight > geometry.height()) {
        const int grow = lineHeight - geometry.height();
        geometry.adjust(0, -grow / 2, 0, grow - grow / 2);
    }
    setGeometry(geometry);
}
