// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The charts module's entry point: the program loads this library when it makes a progress
// screen, and asks it for a chart by this one unmangled name.
#include "progresschart.h"

extern "C" Q_DECL_EXPORT AttemptsChart *raqimCreateAttemptsChart(QWidget *parent)
{
    return new ProgressChart(parent);
}
