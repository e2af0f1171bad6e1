// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// An area of a drawn picture that is named, not pressed (a finger, a part of the keyboard): its
// caption shows while the pointer rests on it (HoverCaption), or while the keyboard is on it.
// Tab stops at it, the arrow keys move to the next area of its row or column, and the focus
// ring shows around it.
class HoverArea : public QWidget
{
    Q_OBJECT
public:
    HoverArea(
        const QString &name, const QRect &geometry, const QString &accessibleName, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
