// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pdffile.h"

#include <QDate>

class RecordsLocation;

// A trainee's report or certificate written as PDF straight from the records, as the command
// line asks for it: no screen is shown, and the records are only read.
class TraineePdf
{
public:
    enum class Kind { Report, Certificate };

    static PdfFile::Result write(const RecordsLocation &records, const QString &trainee,
        const QString &path, Kind kind, const QDate &date = QDate::currentDate());
};
