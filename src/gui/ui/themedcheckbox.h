// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

// A check box drawn in the program's look: a navy box with a white tick on the reading side of
// its caption, the caption in navy, and the keyboard's focus ring around the whole row. The
// whole row takes the click; Space and Enter toggle it, Up and Down move to the control above
// or below.
class ThemedCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    ThemedCheckBox(
        const QString &objectName, const QRect &geometry, const QString &caption, QWidget *parent);

protected:
    bool hitButton(const QPoint &pos) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF boxRect() const;
};
