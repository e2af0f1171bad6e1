// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rosterimport.h"
#include "rosterreport.h"

#include <QString>
#include <QStringList>

// What the teacher is told of a roster added to a class, in Arabic: how many names were added,
// how many of them were new to the records, how many were there already, and each line refused
// with its number and why.
class RosterReportText
{
public:
    // More refused lines than this are counted, not listed: the box would outgrow the screen.
    static constexpr int ListedRefusals = 12;

    static QString reason(RosterReport::Reason reason);
    // The lines of the report of an import that was done.
    static QStringList lines(const RosterReport &report);
    // Why a file was refused whole (nothing was taken); empty for Done.
    static QString refusedFile(RosterImport::Outcome outcome);
};
