// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "markedlabel.h"

#include "visiblemarks.h"

#include <QPainter>
#include <QStyle>

// Only the parent is passed on; the text, font and alignment are set afterwards through QLabel's
// own setters.
MarkedLabel::MarkedLabel(QWidget *parent)
    : QLabel(parent)
{
}

QString MarkedLabel::shownText() const
{
    return VisibleMarks::forDisplay(text());
}

// Draws shownText() rather than text(), so text() keeps the characters assistive tools read while
// the painted string may differ from them.
void MarkedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // drawItemText takes word wrap only as a flag, so the label's wordWrap() setting is added to
    // the alignment flags by hand.
    int flags = static_cast<int>(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(
        &painter, contentsRect(), flags, palette(), isEnabled(), shownText(), foregroundRole());
}
