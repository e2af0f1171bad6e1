// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fallingword.h"

#include "fallingwordsgame.h"
#include "svgpicture.h"
#include "theme.h"
#include "twips.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace {

const int DesignWidth = twipsToPixels(1140);
const int SidePadding = 10;
const int VerticalPadding = 5;
// Letters that reach highest and lowest: every word's marks and tails fit between them.
const QString TallestAndDeepest = QStringLiteral("آأإلطظكجعغقيؤ؟1%");

} // namespace

FallingWord::FallingWord(const QString &name, int centreX, const QFont &font, QWidget *parent)
    : QLabel(parent)
    , m_centreX(centreX)
{
    setObjectName(name);
    setFont(font);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_TranslucentBackground);
    // The tile is as tall as the letters' ink, not the face's generous line height, so that it
    // hugs the word wherever it falls.
    m_ink = QFontMetrics(font).tightBoundingRect(TallestAndDeepest);
    hide();
    placeAt(FallingWordsGame::RestingTop);
}

QSize FallingWord::tileSize() const
{
    const QFontMetrics metrics(font());
    const int width = std::max(DesignWidth, metrics.horizontalAdvance(text()) + 2 * SidePadding);
    return QSize(width, m_ink.height() + 2 * VerticalPadding);
}

void FallingWord::setCaption(const QString &caption)
{
    if (caption == text() && !m_tile.isNull())
        return;
    setText(caption);
    m_tile = QPixmap();
    resize(tileSize());
    placeAt(m_topTwips);
}

void FallingWord::placeAt(int topTwips)
{
    m_topTwips = topTwips;
    const int bottom = twipsToPixels(topTwips + FallingWordsGame::WordHeight);
    move(m_centreX - width() / 2, bottom - height());
}

void FallingWord::renderTile(qreal ratio)
{
    m_tile = QPixmap(size() * ratio);
    m_tile.setDevicePixelRatio(ratio);
    m_tile.fill(Qt::transparent);
    QPainter painter(&m_tile);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -2);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 64, 60));
    painter.drawRoundedRect(box.translated(0, 2), 10, 10);
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, QColor(255, 255, 255));
    fill.setColorAt(1, QColor(222, 226, 255));
    painter.setBrush(fill);
    painter.setPen(QPen(Theme::SoftFrame, 1.5));
    painter.drawRoundedRect(box, 10, 10);

    painter.setPen(Qt::black);
    painter.setFont(font());
    const int baseline = VerticalPadding - m_ink.top();
    const QRectF line(0, baseline - QFontMetrics(font()).ascent(), width(), height());
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setTextDirection(Qt::RightToLeft);
    painter.drawText(line, text(), option);
}

void FallingWord::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (m_tile.isNull() || m_tile.devicePixelRatio() != ratio || m_tile.size() != size() * ratio)
        renderTile(ratio);
    QPainter painter(this);
    // Copied pixel for pixel, not sampled through the painter's scale: at the last stage four
    // tiles are copied sixty times a second.
    SvgPicture::drawPixelForPixel(painter, QPointF(), m_tile);
}
