// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempthistory.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The attempt history as a teacher's spreadsheet reads it: CSV as RFC 4180 gives it (fields
// with a comma, a quote or a line break in quotes, quotes doubled, lines ended by CR LF), in
// UTF-8 behind a byte-order mark so that spreadsheet programs show the Arabic. One line per
// attempt under a line of the column names.
//
// A spreadsheet takes a cell that begins with =, +, -, @ or a tab for a formula and runs it: a
// trainee could name themselves so. A text field that begins so is written with an apostrophe
// in front, which such programs show as the start of plain text.
class AttemptCsv
{
public:
    static const QStringList Columns;

    // The byte-order mark and the line of the column names, which begin the file.
    static QByteArray header();
    static QByteArray document(const QVector<AttemptHistory::Entry> &entries);
    static QString line(const AttemptHistory::Entry &entry);

    // A field as RFC 4180 writes it.
    static QString field(const QString &value);
    // A text field a spreadsheet could take for a formula, made plain text.
    static QString plainText(const QString &value);

    // The confusions of an attempt as expected→typed:count pairs, most frequent first, separated
    // by spaces: "ش→س:3 ة→ه:1".
    static QString errorsByKey(const AttemptStatistics &keys);
    // A key as the pairs write it: the character, or a sign for the keys that type no visible
    // one (␣ the space bar, ⏎ Enter, ⌫ Backspace, ⇥ Tab; U+XXXX for any other control).
    static QString keyText(QChar c);
    // When an attempt began, in ISO 8601 and UTC: "2025-03-01T09:30:05Z".
    static QString startedAt(const QDateTime &time);
};
