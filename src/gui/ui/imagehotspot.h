// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

// A transparent click area laid over a button drawn in a screen's background picture.
// Its accessible name is the drawn caption, so assistive tools can find and press it. The
// keyboard reaches it too: Tab stops at it, Enter and Space press it, the arrow keys move to the
// next button of its group, and the focus ring shows around it while the keys are on it.
class ImageHotspot : public QAbstractButton
{
    Q_OBJECT
public:
    ImageHotspot(
        const QString &name, const QRect &geometry, const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
