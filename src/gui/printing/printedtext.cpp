// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printedtext.h"

#include "bidi.h"
#include "theme.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace {

// Gives the page one way to lay out text: right to left, wrapped at words, with Qt::AlignRight
// fixed to the right edge. Drawing, measuring and line breaking all use this option through
// QPainter and QTextLayout, so draw(), height() and lines() break a text at the same places. The
// fonts come from the program's theme faces and are sized in pixels, and isolation is left to
// Bidi.
QTextOption rightToLeft(Qt::Alignment alignment)
{
    QTextOption option(alignment | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    // A word wider than the rect is broken inside the word rather than running past the rect's
    // edges.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Room enough for any text on a page.
constexpr qreal Unbounded = 100000;

} // namespace

QFont PrintedText::font(int pixelSize, bool bold)
{
    QFont font(Theme::ArabicTransparent);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont PrintedText::headingFont(int pixelSize)
{
    QFont font(Theme::SimplifiedArabic);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

void PrintedText::draw(
    QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment alignment)
{
    painter.drawText(rect, text, rightToLeft(alignment));
}

qreal PrintedText::height(QPainter &painter, qreal width, const QString &text)
{
    // The rect is Unbounded tall, so the wrapped text is never cut short and its full height is
    // measured.
    return painter.boundingRect(QRectF(0, 0, width, Unbounded), text, rightToLeft(Qt::AlignRight))
        .height();
}

qreal PrintedText::width(QPainter &painter, const QString &text)
{
    QTextOption option = rightToLeft(Qt::AlignRight);
    // With wrapping turned off, the width is that of the whole text on one line, even across its
    // spaces.
    option.setWrapMode(QTextOption::NoWrap);
    return painter.boundingRect(QRectF(0, 0, Unbounded, Unbounded), text, option).width();
}

qreal PrintedText::widestWord(QPainter &painter, const QString &text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    qreal widest = 0;
    // A run of blanks counts as one split, and SkipEmptyParts drops the empty pieces that leading
    // or trailing blanks would give. An empty or all-blank text gives 0.
    for (const QString &word : text.split(spaces, Qt::SkipEmptyParts))
        widest = std::max(widest, width(painter, word));
    return widest;
}

QStringList PrintedText::lines(QPainter &painter, qreal width, const QString &text)
{
    // The layout uses the painter's own font and device, so the breaks match the resolution of the
    // page being drawn.
    QTextLayout layout(text, painter.font(), painter.device());
    layout.setTextOption(rightToLeft(Qt::AlignRight));
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // Each line gets its width before the next one is made. Its text is the stretch of the
        // source that the line covers.
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

QString PrintedText::isolated(const QString &text)
{
    return Bidi::isolated(text);
}

QString PrintedText::leftToRight(const QString &text)
{
    return Bidi::leftToRightIsolated(text);
}
