// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QString>

class QPainter;
class QPushButton;
class QRect;
class QRectF;
class QWidget;

// The program's look in one place: the palette its screens and their artwork share, the faces
// they were designed with, the styles of the buttons and fields put over the artwork, and the
// keyboard's case that the typing screens and the keyboard parts screen draw.
class Theme
{
public:
    // The navy of the backdrop, of the captions over light artwork and of the frames.
    static constexpr QColor Navy { 0, 0, 128 };
    // Navy plates (the keyboard's case, the status bar, the navy buttons) shade from this at the
    // top to Navy at the bottom, inside an edge of NavyEdge.
    static constexpr QColor NavyShine { 0x2E, 0x2E, 0xB4 };
    static constexpr QColor NavyEdge { 0x00, 0x00, 0x3A };
    // The ink of the long texts (about) and of the keyboard parts screen's cap lettering.
    static constexpr QColor NightBlue { 0x00, 0x00, 0x50 };
    // The frames of the typing screens' panels and of the choice buttons.
    static constexpr QColor FrameBlue { 0x2A, 0x2A, 0x90 };
    // The frames of light fields and buttons on the report and progress screens.
    static constexpr QColor SoftFrame { 0x3A, 0x3A, 0x9E };
    // Secondary text: what is said when there is nothing to show.
    static constexpr QColor QuietInk { 0x6C, 0x6C, 0xC0 };
    // The message box and the buttons of the dialogs.
    static constexpr QColor Lavender { 128, 128, 255 };
    static constexpr QColor LavenderPressed { 100, 100, 220 };
    // Light buttons and panels.
    static constexpr QColor Lilac { 192, 192, 255 };
    // Warnings and the Arabic layout's mark.
    static constexpr QColor DarkRed { 192, 0, 0 };
    // A wrong key struck, shown for a moment beside the red key that was asked for.
    static constexpr QColor StruckKey { 255, 176, 32 };

    // The marks the kit draws over the artwork: the keyboard's focus, the lock on a lesson not
    // yet open, the mark of a lesson passed, and the panels under captions that come and go. They
    // keep to the navy and a gold, and each mark has an edge so that it reads on the light panels
    // and the dark ones.
    static constexpr QColor FocusRing { 255, 196, 0 };
    static constexpr QColor FocusRingEdge { 0, 0, 128 };
    static constexpr QColor LockBody { 0, 0, 128 };
    static constexpr QColor LockShackle { 90, 90, 160 };
    static constexpr QColor LockKeyhole { 255, 196, 0 };
    static constexpr QColor PassedBadge { 0, 130, 60 };
    static constexpr QColor PassedEdge { 255, 255, 255 };
    static constexpr QColor PassedText { 255, 255, 255 };
    static constexpr QColor SignInHintFill { 255, 255, 255, 41 };
    static constexpr QColor SignInHintEdge { 255, 255, 255, 89 };
    static constexpr QColor DictationTipFill { 255, 255, 255, 71 };
    static constexpr QColor DictationTipEdge { 255, 255, 255, 115 };

    // The faces the screens were designed with; the fonts that stand in for them are chosen at
    // start-up.
    static constexpr QLatin1String ArabicTransparent { "Arabic Transparent" };
    static constexpr QLatin1String SimplifiedArabic { "Simplified Arabic" };
    static constexpr QLatin1String MudirMT { "Mudir MT" };
    static constexpr QLatin1String MsSansSerif { "MS Sans Serif" };
    static constexpr QLatin1String Arial { "Arial" };

    // One of the faces above at points, bold or not.
    static QFont font(QLatin1String face, qreal points, bool bold)
    {
        QFont font { QString(face) };
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

    // colour as a style sheet writes it.
    static QString css(const QColor &colour);
    // A caption in ink straight on the artwork.
    static QString captionStyle(const QColor &ink = Navy);
    // The message box's buttons.
    static QString messageBoxButtonStyle();
    // The buttons of the text-input dialog.
    static QString dialogButtonStyle();
    // A navy plate button, with the keyboard's focus in the ring's gold and a disabled look.
    static QString navyButtonStyle();
    // A light plate, shaded from white to lilac in a soft frame, for what selector selects.
    static QString lightPlateStyle(QLatin1String selector);
    // A light plate button, darker when pressed, with the keyboard's focus in the ring's gold.
    static QString lightButtonStyle();

    // The two looks of the push buttons put over the artwork.
    enum class ButtonLook { Navy, Light };
    // A push button named name, showing caption in font at geometry, in look.
    static QPushButton *makeButton(ButtonLook look, const QString &name, const QString &caption,
        const QFont &font, const QRect &geometry, QWidget *parent);

    // The keyboard's case: plate, a rounded rectangle with corners of radius, shaded like every
    // navy plate.
    static void paintKeyboardCase(QPainter &painter, const QRectF &plate, qreal radius);
};
