// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <QWidget>

class QPainter;

// The drawn Arabic keyboard of the typing screens, painted from the key table so that its labels
// always match the layout. Keys sit where the key table's design positions, moved by the
// screen's offset, put them; the red key pictures use the same positions.
class ArabicKeyboardView : public QWidget
{
    Q_OBJECT
public:
    // offsetTwips moves every key from its design position, in the parent's coordinates.
    ArabicKeyboardView(const QPoint &offsetTwips, QWidget *parent);

    // Colours keys in place of their usual cap, as a map of the keys does: keys of the table by
    // index, and the space bar. Keys without a colour keep their usual cap.
    void setKeyColours(const QHash<int, QColor> &keys, const QColor &spaceBar = QColor());

    // Where key index of the table lies on the parent, in pixels.
    static QRect keyRect(int index, const QPoint &offsetTwips);
    // The space bar, on the parent.
    static QRect spaceBarRect(const QPoint &offsetTwips);
    // The keyboard's case, on the parent.
    static QRect caseRect(const QPoint &offsetTwips);

    // Paints the keyboard as the view shows it, its case's top left at the painter's origin:
    // the view itself, and a printout of it, which scales it to its page.
    static void paint(QPainter &painter, const QPoint &offsetTwips,
        const QHash<int, QColor> &keyColours, const QColor &spaceBarColour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct PlainKey
    {
        QRect twips;
        QString caption;
    };
    static const QVector<PlainKey> &plainKeys();
    static QRect placed(const QRect &twips, const QPoint &offsetTwips);

    QPoint m_offset;
    QPixmap m_picture;
    QHash<int, QColor> m_keyColours;
    QColor m_spaceBarColour;
};
