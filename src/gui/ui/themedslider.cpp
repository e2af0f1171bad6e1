// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "themedslider.h"

#include "focusring.h"
#include "theme.h"

#include <QPainter>

ThemedSlider::ThemedSlider(const QString &objectName, const QRect &geometry,
    const QString &accessibleName, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
    setObjectName(objectName);
    setGeometry(geometry);
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    // The groove is filled from its start up to the knob: the page left of the knob as seen, or
    // the page right of it in a right-to-left screen. It keeps clear of the focus ring.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QString filled = QLatin1String(rightToLeft ? "add-page" : "sub-page");
    const QString empty = QLatin1String(rightToLeft ? "sub-page" : "add-page");
    setStyleSheet(
        QStringLiteral(
            "QSlider { background: transparent; }"
            "QSlider::groove:horizontal { height: 8px; margin: 0 14px; border-radius: 4px;"
            " background: %1; border: 1px solid %2; }"
            "QSlider::%6:horizontal { border-radius: 4px; background: %3; }"
            "QSlider::%7:horizontal { border-radius: 4px; background: %1; }"
            "QSlider::handle:horizontal { width: 20px; margin: -8px 0; border-radius: 11px;"
            " border: 2px solid white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
            " stop:0 %4, stop:1 %3); }"
            "QSlider::%6:horizontal:disabled, QSlider::handle:horizontal:disabled {"
            " background: %5; }")
            .arg(Theme::css(Theme::Lilac), Theme::css(Theme::SoftFrame), Theme::css(Theme::Navy),
                Theme::css(Theme::NavyShine), Theme::css(Theme::QuietInk), filled, empty));
}

void ThemedSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    FocusRing::paint(painter, rect());
}
