// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// What came of adding a list of names to a class's roster: each name added (and, of those, the
// ones new to the records), each already in the class (or twice in the list), and each line
// refused, with why.
struct RosterReport
{
    enum class Reason {
        Blank, // no name, or one of nothing but spaces
        NotStorable, // a character the records cannot hold
        SeveralLines, // a name broken over lines
        Visitor, // the visitors' shared record, no pupil's
        SeveralColumns, // more than one value on a line, and no `name` column to choose
        UnclosedQuote, // a quoted value whose closing quote is missing
    };
    struct Refusal
    {
        int line = 0; // the line of the file, from 1; 0 for a name given alone
        QString text; // the name as given, or the line where no name could be read
        Reason reason = Reason::Blank;
    };

    // Names as the records keep them.
    QStringList added;
    QStringList newTrainees;
    QStringList alreadyThere;
    QVector<Refusal> refused;
};
