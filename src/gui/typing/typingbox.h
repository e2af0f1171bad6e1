// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The hidden box that holds the focus on a typing screen and receives every key. It hands each
// typed character to the screen one at a time (a lam-alef key gives two) and keeps no text of
// its own: no input method, no paste, no caret and no selection can change what was typed.
class TypingBox : public QWidget
{
    Q_OBJECT
public:
    // What assistive tools call it: the place to type.
    static const QString Name;

    TypingBox(const QRect &geometry, QWidget *parent);

Q_SIGNALS:
    // Enter arrives as character 13, Backspace as 8.
    void characterTyped(QChar character);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
};
