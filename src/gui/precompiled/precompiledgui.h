// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The QtGui and QtWidgets headers most screens and widgets include, added to the core's
// (precompiledcore.h) in the precompiled header that every target under src/gui, the program,
// its modules, the widget tests and the benchmarks reuse. Short on purpose, as the core's is.
// Each file still includes what it uses; this list only saves parsing it again.

#include <QLabel>
#include <QPainter>
#include <QWidget>
