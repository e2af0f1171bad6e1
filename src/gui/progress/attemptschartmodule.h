// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempthistory.h"
#include "attemptschart.h"

#include <QStringList>

// Loads the charts module, libraqimcharts.so, the first time a chart is made: from beside the
// program (the build, a portable folder) or from the library folder it is installed in.
class AttemptsChartModule
{
public:
    // A new chart, a child of parent; nullptr (with a warning) when the module cannot be loaded.
    static AttemptsChart *create(QWidget *parent);

    // The attempts as the chart shows them, in the same order.
    static QVector<AttemptsChart::Point> points(const QVector<AttemptHistory::Entry> &attempts);

    // Makes charts with create instead of the module's: for tests, which link the chart in.
    static void useLinkedIn(CreateAttemptsChart create);

private:
    static CreateAttemptsChart &entryPoint();
    static CreateAttemptsChart &linkedIn();
};
