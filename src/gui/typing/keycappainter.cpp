// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keycappainter.h"

#include "keydefinition.h"
#include "keytable.h"
#include "theme.h"
#include "visiblemarks.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor CapTop(0xF2, 0xF2, 0xFF);
const QColor CapBottom(0xBC, 0xBC, 0xF8);
const QColor CapBorder = Theme::FrameBlue;
const QColor LitTop(0xE4, 0x30, 0x30);
const QColor LitBottom(0xA8, 0x00, 0x00);
const QColor LitBorder(0x6A, 0x00, 0x00);
const QColor ShiftedInk(0x50, 0x50, 0xA0);

QFont labelFont(qreal pixelSize, bool arabic)
{
    QFont font(arabic ? Theme::ArabicTransparent : Theme::Arial);
    font.setPixelSize(qMax(6, qRound(pixelSize)));
    font.setBold(true);
    return font;
}

bool isArabic(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Arabic)
            return true;
    }
    return false;
}

} // namespace

QString KeyCapPainter::capLabel(const QString &character)
{
    return VisibleMarks::forDisplay(character);
}

KeyCapPainter::Colours KeyCapPainter::coloursOf(Look look)
{
    if (look == Look::Lit)
        return { LitTop, LitBottom, LitBorder, QColor(255, 255, 255, 90), Qt::white,
            QColor(255, 220, 220) };
    return { CapTop, CapBottom, CapBorder, QColor(255, 255, 255, 140), Theme::Navy, ShiftedInk };
}

KeyCapPainter::Colours KeyCapPainter::tinted(const QColor &tint)
{
    // Lit from above like the usual caps: lighter at the top, the colour itself at the bottom.
    return { tint.lighter(135), tint, tint.darker(190), QColor(255, 255, 255, 120), Theme::Navy,
        ShiftedInk };
}

void KeyCapPainter::paintCap(QPainter &painter, const QRectF &rect, const Colours &colours)
{
    const QRectF cap = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin(cap.width(), cap.height()) * 0.18;
    QLinearGradient fill(cap.topLeft(), cap.bottomLeft());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    painter.setPen(QPen(colours.border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(cap, radius, radius);
    painter.setPen(QPen(colours.rim, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(cap.adjusted(1.5, 1.5, -1.5, -1.5), radius * 0.7, radius * 0.7);
}

void KeyCapPainter::paintCap(QPainter &painter, const QPainterPath &outline, Look look)
{
    const bool lit = look == Look::Lit;
    const QRectF bounds = outline.boundingRect();
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, lit ? LitTop : CapTop);
    fill.setColorAt(1, lit ? LitBottom : CapBottom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(outline);
    // The light rim a little inside the border, as on the rectangular caps: strokes along the
    // outline, kept inside it, the wide one light and the narrow one in the cap's own colours.
    painter.setClipPath(outline);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, lit ? 90 : 140), 5));
    painter.drawPath(outline);
    painter.setPen(QPen(QBrush(fill), 2));
    painter.drawPath(outline);
    painter.setClipping(false);
    painter.setPen(QPen(lit ? LitBorder : CapBorder, 1));
    painter.drawPath(outline);
    painter.restore();
}

void KeyCapPainter::paint(
    QPainter &painter, const QRectF &rect, const KeyDefinition &key, Look look)
{
    paintKey(painter, rect, key, coloursOf(look));
}

void KeyCapPainter::paint(
    QPainter &painter, const QRectF &rect, const KeyDefinition &key, const QColor &tint)
{
    paintKey(painter, rect, key, tinted(tint));
}

void KeyCapPainter::paintPlain(
    QPainter &painter, const QRectF &rect, const QString &caption, Look look)
{
    paintPlainKey(painter, rect, caption, coloursOf(look));
}

void KeyCapPainter::paintPlain(
    QPainter &painter, const QRectF &rect, const QString &caption, const QColor &tint)
{
    paintPlainKey(painter, rect, caption, tinted(tint));
}

void KeyCapPainter::paintKey(
    QPainter &painter, const QRectF &rect, const KeyDefinition &key, const Colours &colours)
{
    if (!key.isCharacterKey()) {
        paintPlainKey(painter, rect,
            key.kind == KeyDefinition::Kind::Enter ? QStringLiteral("Enter")
                                                   : QStringLiteral("Shift"),
            colours);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Labels read as they will in the Arabic text: "(" on the 0 key looks as it does there.
    painter.setLayoutDirection(Qt::RightToLeft);
    paintCap(painter, rect, colours);

    // The character typed with Shift sits small in the upper left corner, the plain one large in
    // the lower right. Each is placed by its inked outline, since Arabic letters reach far below
    // the baseline (the dots of ي) and marks far above it.
    const qreal h = rect.height();
    const QRectF inner = rect.adjusted(3, 2, -3, -2);
    const QString plain = capLabel(KeyTable::typedText(key, false));
    const QString shifted = capLabel(KeyTable::typedText(key, true));

    const QFont shiftedFont = labelFont(h * 0.34, isArabic(shifted));
    const QRectF shiftedInk = QFontMetricsF(shiftedFont).tightBoundingRect(shifted);
    painter.setFont(shiftedFont);
    painter.setPen(colours.shiftedInk);
    painter.drawText(
        QPointF(inner.left() - shiftedInk.left(), inner.top() - shiftedInk.top()), shifted);

    const QFont plainFont = labelFont(h * (plain.size() > 1 ? 0.44 : 0.5), isArabic(plain));
    const QRectF plainInk = QFontMetricsF(plainFont).tightBoundingRect(plain);
    painter.setFont(plainFont);
    painter.setPen(colours.ink);
    painter.drawText(
        QPointF(inner.right() - plainInk.right(), inner.bottom() - plainInk.bottom()), plain);
    painter.restore();
}

void KeyCapPainter::paintPlainKey(
    QPainter &painter, const QRectF &rect, const QString &caption, const Colours &colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintCap(painter, rect, colours);
    if (!caption.isEmpty()) {
        painter.setFont(labelFont(qMin(rect.height() * 0.38, 10.0), isArabic(caption)));
        painter.setPen(colours.ink);
        painter.drawText(rect, Qt::AlignCenter, caption);
    }
    painter.restore();
}
