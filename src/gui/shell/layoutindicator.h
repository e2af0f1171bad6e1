// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>

class ArabicKeyboardFilter;

// Shows which layout the keyboard types ("ع" Arabic, "EN" the desktop's own) and switches
// between them when clicked, like the language indicator of a desktop panel.
class LayoutIndicator : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int Width = 40;
    static constexpr int Height = 26;

    LayoutIndicator(ArabicKeyboardFilter *keyboard, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateCaption();

    ArabicKeyboardFilter *m_keyboard;
};
