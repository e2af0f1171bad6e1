// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pdffile.h"
#include "printedtable.h"

#include <QDateTime>
#include <optional>

class ClassOverviewModel;
class RecordsLocation;

// The class overview on paper: the rows the screen shows, in its order, as a table on A4
// landscape with each pass test in a column of its own, tinted as the report tints a passed
// and a failed test, so that a teacher sees the class's progress down the page.
class ClassOverviewPrintout
{
public:
    static const QString Title;

    // The title of the printout of one class, named; of the whole records without a name.
    static QString titleOf(const QString &className);

    static PrintedTable table(const ClassOverviewModel &model);

    // The whole class read from the records, or with className the trainees of that class's
    // roster, in the order of the names, written as a PDF: for the command line, with no screen
    // shown; the records are only read.
    static PdfFile::Result writePdf(const RecordsLocation &records, const QString &path,
        const std::optional<QString> &className = std::nullopt,
        const QDateTime &now = QDateTime::currentDateTimeUtc());
};
