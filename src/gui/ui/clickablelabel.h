// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A caption that works as a link: a click on it emits clicked(). The keyboard reaches it like a
// drawn button: Tab stops at it, Enter and Space press it, and the focus ring shows around it.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    ClickableLabel(const QString &name, const QString &caption, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};
