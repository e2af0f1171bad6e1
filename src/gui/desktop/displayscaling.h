// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

// Every screen is designed at 800 x 600. Full screen, the design is scaled to fill the display;
// Qt's own scale factor keeps text crisp and input exact at any factor.
class DisplayScaling
{
public:
    static constexpr int DesignWidth = 800;
    static constexpr int DesignHeight = 600;

    // The largest factor at which the design fits the display.
    static double factorFor(const QSize &displaySize);

    // Sets QT_SCALE_FACTOR for a full-screen run, before the QApplication exists. A factor set by
    // the user is kept. Reads the display size with a short-lived QGuiApplication.
    static void applyBeforeApplication(int &argc, char **argv);
};
