// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

#include <QStringList>

class ImageHotspot;
class QPushButton;

// The passage chooser: eight buttons, one per dictation passage, in two columns read from right
// to left. A button opens the dictation on its passage at the speed chosen before.
class PassageChooserScreen : public Screen
{
    Q_OBJECT
public:
    static const QStringList Captions;

    explicit PassageChooserScreen(Stage &stage);

private:
    void choosePassage(int index);
    QFont buttonFont() const;

    ImageHotspot *m_exit;
};
