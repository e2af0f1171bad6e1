// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt headers nearly every file of ours includes, parsed once per build and compiled into the
// precompiled header that every core target and the core's tests reuse. QtCore only, as for any
// file under src/core. The list is short on purpose: GCC reads the whole precompiled header into
// every file that uses it, at about a second per 150 MB with the debugging information, so a
// header few files include costs the others more than it saves them (measured: a list with
// QtSql, the file and process classes and the standard containers made 153 MB and saved less).
// Each file still includes what it uses; this list only saves parsing it again.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
