// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

#include <QRect>
#include <QVector>

class ImageHotspot;
class QLabel;

// The keyboard parts screen: a drawn keyboard whose parts are named in English and Arabic as
// the pointer moves over them. It leads on to the finger screen or back to the main menu.
class KeyboardPartsScreen : public Screen
{
    Q_OBJECT
public:
    // One named part of the keyboard and the hover areas over it, in twips. A part with more
    // than one area is a control array: its areas are named with their index appended.
    struct KeyPart
    {
        QString name;
        QVector<QRect> areas;
        QString english;
        QString arabic;
    };

    static const QString Title;
    static const QString StartEnglish;

    static const QVector<KeyPart> &keyParts();

    explicit KeyboardPartsScreen(Stage &stage);

    void activate() override;

private:
    void showPart(const QString &name);

    QLabel *m_english;
    QLabel *m_arabic;
    ImageHotspot *m_next;
    ImageHotspot *m_exit;
};
