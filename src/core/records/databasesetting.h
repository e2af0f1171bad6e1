// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Which records server the program uses, if any: the address given with --database on the
// command line, otherwise the Database= line of the program's settings file, the user's own
// ($XDG_CONFIG_HOME/raqim/raqim.conf) before the machine's (/etc/xdg/raqim/raqim.conf, as a lab's
// image carries it). Nothing given: the records stay in Text.mdb as always.
class DatabaseSetting
{
public:
    static const QString Key;

    // commandLine is the value given with --database, empty when none was.
    static QString chosen(const QString &commandLine);
    // The value of the settings files alone.
    static QString configured();
};
