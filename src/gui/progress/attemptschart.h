// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVector>
#include <optional>

class QWidget;

// The progress screen's chart as the charts module gives it to the program: the trainee's net
// speed, accuracy and target speed over the attempts kept. Qt Charts draws it, and maps Qt's
// OpenGL libraries with it, so the module is loaded when a progress screen is made (see
// AttemptsChartModule): a run that never shows the chart never maps them.
class AttemptsChart
{
public:
    // One attempt as the chart shows it.
    struct Point
    {
        // 1 for the trainee's first attempt kept, and so on.
        int number = 0;
        double netLettersPerMinute = 0.0;
        double accuracyPercent = 0.0;
        // None for the game, which is measured against no target.
        std::optional<double> targetSpeed;
    };

    // At most this many of the latest attempts are drawn, so that each stays readable; the
    // progress screen reads no more.
    static constexpr int ShownAttempts = 30;

    virtual ~AttemptsChart() = default;

    // The chart's widget, a child of the parent it was made for.
    virtual QWidget *widget() = 0;
    // The attempts in the order they were kept, the latest last.
    virtual void setAttempts(const QVector<Point> &attempts) = 0;
};

// The module's one entry point, resolved by name: a new chart whose widget is a child of parent.
using CreateAttemptsChart = AttemptsChart *(*)(QWidget *parent);
inline constexpr char CreateAttemptsChartSymbol[] = "raqimCreateAttemptsChart";
