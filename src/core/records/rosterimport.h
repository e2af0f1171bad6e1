// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "classroster.h"
#include "rosterreport.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// A class's roster read from a CSV file of names, as schools keep their rolls in spreadsheets:
// UTF-8, with or without a byte order mark; either one name a line, or a header row with a
// column `name` (in any place, the values separated by commas, semicolons or tabs, as
// spreadsheets write them), whose values are the names. A value may be quoted, a quote within it
// doubled; a quoted value ends on its own line.
//
// The names are taken as ClassRoster takes them, all in one transaction: a failure of the
// records leaves the class and the records as they were. Lines with nothing in them are passed
// over; a line where no one name can be read is refused, as is a name the records would not take.
class RosterImport
{
public:
    enum class Outcome {
        Done,
        NoSuchClass,
        Unreadable, // the file could not be read
        NotUtf8, // not text in UTF-8 (another code page, UTF-16): nothing is taken
        Failed, // the records failed (their failure() tells why)
    };

    explicit RosterImport(ClassRoster &roster);

    Outcome importFile(qint64 classId, const QString &path, RosterReport *report);
    Outcome import(qint64 classId, const QByteArray &csv, RosterReport *report);

    // The names csv gives, each with its line, and the lines refused before any name is looked
    // at; false when csv is not UTF-8.
    static bool read(
        const QByteArray &csv, QVector<ClassRoster::Entry> *names, RosterReport *refusals);

private:
    ClassRoster &m_roster;
};
