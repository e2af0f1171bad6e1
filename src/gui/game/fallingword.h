// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>

// One of the game's four word slots: the word drawn large on a tile that hangs from the slot's
// design box, so the tile's bottom edge is the word's bottom in the game's rules and touches the
// loss line exactly when the word is lost. The text is the label's, and so its accessible name.
// The tile is drawn once per word and only copied as it falls, which keeps the fastest stage,
// where a word moves every few milliseconds, cheap to draw.
class FallingWord : public QLabel
{
    Q_OBJECT
public:
    // centreX: the middle of the slot, in pixels; the tile grows from it both ways.
    FallingWord(const QString &name, int centreX, const QFont &font, QWidget *parent);

    void setCaption(const QString &caption);
    // Places the word with its design box's top at topTwips.
    void placeAt(int topTwips);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize tileSize() const;
    void renderTile(qreal ratio);

    int m_centreX;
    int m_topTwips = 0;
    // The letters' ink about the baseline.
    QRect m_ink;
    QPixmap m_tile;
};
