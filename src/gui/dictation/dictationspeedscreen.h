// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screen.h"

class ImageHotspot;
class ShrinkToFitLabel;

// The dictation speed chooser: the trainee picks how fast the passage is read aloud, slow,
// medium or fast, and goes on to choose the passage. The speed is kept for the rest of the run,
// so a sentence exercise opened later from the hub is read at it too.
class DictationSpeedScreen : public Screen
{
    Q_OBJECT
public:
    static const QString SlowTip;
    static const QString NormalTip;
    static const QString FastTip;

    explicit DictationSpeedScreen(Stage &stage);

    void activate() override;

private:
    void chooseSpeed(const QString &speed);

    ImageHotspot *m_first;
    ImageHotspot *m_second;
    ImageHotspot *m_third;
    ImageHotspot *m_exit;
    ShrinkToFitLabel *m_hoverText;
};
