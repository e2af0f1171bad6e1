// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "finger.h"
#include "screen.h"

#include <QRect>
#include <array>

class ImageHotspot;
class QLabel;

// The finger screen: two open hands, and for the finger under the pointer the characters and
// keys it types. It leads back to the main menu.
class FingersScreen : public Screen
{
    Q_OBJECT
public:
    // The hover area over one finger of the drawing (in twips) and what it shows.
    struct FingerSpot
    {
        Finger finger;
        QString name;
        QRect area;
        QString keys;
        // What assistive tools call the area: the finger, in words.
        QString fingerName;
    };

    static const QString Title;
    // Where the typing screens' hands picture is drawn here, in twips.
    static const QRect HandsTwips;

    static const std::array<FingerSpot, 10> &fingerSpots();

    explicit FingersScreen(Stage &stage);

    void activate() override;

protected:
    // The arrows walk the ten fingers from one hand to the other, thumbs included, as a pointer
    // moves across them.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_keys;
    ImageHotspot *m_exit;
    std::array<QWidget *, 10> m_fingers {};
};
