// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keyerrorrates.h"

#include <QHash>
#include <QWidget>

class ArabicKeyboardView;
class HoverCaption;
class QLabel;
class QPainter;

// The drawn keyboard of the typing screens as a map of the trainee's weak keys: each key
// coloured by its share of wrong keys (HeatScale), keys never asked for in their usual cap.
// Pointing at a key shows its counts and rate in the caption under the keyboard; each key is
// also an area of its own that assistive tools read by that caption. A scale of the colours
// sits above the keyboard.
class KeyHeatMap : public QWidget
{
    Q_OBJECT
public:
    static const QString Heading;
    static const QString Hint;
    static const QString SpaceBarName;
    // How assistive tools tell the keys' areas from the other elements.
    static const QString KeyDescription;

    explicit KeyHeatMap(QWidget *parent);

    void setRates(const KeyErrorRates &rates);

    // What pointing at a key says: "ش — الأخطاء 3 من 25 (12 %)".
    static QString caption(const QString &keyName, const KeyErrorRates::Rate &rate);
    // The key's name as its cap shows it: its unshifted character, its pair, Enter or Shift.
    static QString keyName(int index);

    // The colour the key is drawn in; invalid for a key in its usual cap. index -1 is the space
    // bar.
    QColor keyColour(int index) const;

    // The keys coloured by their rates, the space bar as index -1; keys never asked for are
    // left out.
    static QHash<int, QColor> keyColours(const KeyErrorRates &rates);
    // The size of the map without its caption: the scale and the keyboard.
    static QSize mapSize();
    // Paints the map as the widget shows it, without the caption, from the painter's origin:
    // a printout of the map draws it so.
    static void paintMap(QPainter &painter, const KeyErrorRates &rates);
    // The area over the key, as assistive tools find it; -1 is the space bar.
    QWidget *keyArea(int index) const { return m_areas.value(index); }
    QString shownCaption() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void paintScale(QPainter &painter);
    void showCaption(const QString &caption);

    ArabicKeyboardView *m_keyboard;
    QHash<int, QWidget *> m_areas;
    QHash<int, QColor> m_colours;
    QColor m_spaceBarColour;
    HoverCaption *m_hover;
    QLabel *m_caption;
};
