// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stage.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QSize>
#include <QTest>
#include <QWindow>

// The display the screen benchmarks are quoted for: 1920 x 1080, the 800 x 600 design at 1.8.
namespace FullScreenStage {

inline constexpr double Factor = 1.8;
inline const QSize Display(1920, 1080);

// Before the application is made: the full-screen scale, unless QT_SCALE_FACTOR is set.
inline void setScale()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(Factor));
}

// Shows the stage as the program does: under X it fills the display; offscreen it is given the
// display's size. False when it never showed.
inline bool show(Stage &stage)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        stage.showBackdrop();
    } else {
        stage.resize(Display / qgetenv("QT_SCALE_FACTOR").toDouble());
        stage.show();
    }
    return QTest::qWaitForWindowExposed(stage.windowHandle());
}

} // namespace FullScreenStage
