// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

QString Theme::css(const QColor &colour)
{
    // Only red, green and blue are written, so alpha is dropped. SignInHintFill (255, 255, 255,
    // 41) becomes "rgb(255, 255, 255)".
    return QStringLiteral("rgb(%1, %2, %3)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

QString Theme::captionStyle(const QColor &ink)
{
    // The transparent background lets the artwork show around the text.
    return QStringLiteral("color: %1; background: transparent;").arg(css(ink));
}

QString Theme::messageBoxButtonStyle()
{
    // The multi-argument arg fills %1 to %3 in order. %2 appears twice, so Navy is used for both
    // the plain border and the focused one.
    return QStringLiteral("QPushButton { background: %1; color: black; padding: 0;"
                          " border: 1px solid %2; border-radius: 5px; }"
                          "QPushButton:focus { border: 2px solid %2; }"
                          "QPushButton:pressed { background: %3; }")
        .arg(css(Lavender), css(Navy), css(LavenderPressed));
}

QString Theme::dialogButtonStyle()
{
    // Unlike the message box's buttons, the text is white and focus shows as a 2px white border.
    return QStringLiteral("QPushButton { background: %1; color: white; min-width: 90px;"
                          " padding: 4px 12px; border: 1px solid %2; border-radius: 6px; }"
                          "QPushButton:focus { border: 2px solid white; }"
                          "QPushButton:pressed { background: %3; }")
        .arg(css(Lavender), css(Navy), css(LavenderPressed));
}

QString Theme::navyButtonStyle()
{
    // arg fills markers by their numbers, not by their order in the text. So %5, the focus border,
    // gets FocusRing even though it comes before %4, which gets SoftFrame for the disabled border.
    return QStringLiteral("QPushButton { color: white; border: 1.5px solid %1; border-radius: 8px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %2,"
                          " stop:1 %3); }"
                          "QPushButton:focus { border: 3px solid %5; }"
                          "QPushButton:pressed { background: #000060; }"
                          "QPushButton:disabled { color: #A8A8E0; background: #5A5AB8;"
                          " border-color: %4; }")
        .arg(css(NavyEdge), css(NavyShine), css(Navy), css(SoftFrame), css(FocusRing));
}

QString Theme::lightPlateStyle(QLatin1String selector)
{
    // The selector decides which widgets the plate rule applies to. The lighter-to-darker gradient
    // stops are fixed here rather than taken from the palette.
    return QStringLiteral("%1 { color: %2; border: 1.5px solid %3; border-radius: 14px;"
                          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #EEEEFF,"
                          " stop:0.5 #CACAFF, stop:1 #B2B2F6); }")
        .arg(selector, css(Navy), css(SoftFrame));
}

QString Theme::lightButtonStyle()
{
    // The pressed and focus rules are appended after the plate rule, so they take over from it in
    // those states. Pressed turns the background a flat #B2B2F6, the gradient's last stop.
    return lightPlateStyle(QLatin1String("QPushButton"))
        + QStringLiteral("QPushButton:focus { border: 3px solid %1; }"
                         "QPushButton:pressed { background: #B2B2F6; }")
              .arg(css(FocusRing));
}

QPushButton *Theme::makeButton(ButtonLook look, const QString &name, const QString &caption,
    const QFont &font, const QRect &geometry, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(font);
    // Any look other than Navy gets the light style.
    button->setStyleSheet(look == ButtonLook::Navy ? navyButtonStyle() : lightButtonStyle());
    return button;
}

void Theme::paintKeyboardCase(QPainter &painter, const QRectF &plate, qreal radius)
{
    // The gradient runs from the plate's top edge to its bottom edge, matching the style sheets'
    // y1:0 to y2:1 shading of navy plates.
    QLinearGradient fill(plate.topLeft(), plate.bottomLeft());
    fill.setColorAt(0, NavyShine);
    fill.setColorAt(1, Navy);
    // A 1px NavyEdge outline, like the navy buttons' edge.
    painter.setPen(QPen(NavyEdge, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(plate, radius, radius);
}
