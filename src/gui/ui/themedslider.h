// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>

// A horizontal slider in the program's look: a lilac groove filled in navy up to a navy knob,
// and the keyboard's focus ring around it. In a right-to-left screen it grows leftwards.
class ThemedSlider : public QSlider
{
    Q_OBJECT
public:
    ThemedSlider(const QString &objectName, const QRect &geometry, const QString &accessibleName,
        QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
