// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineenames.h"

#include "recordsschema.h"
#include "traineedatabase.h"

#include <QCollator>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

// An absent records file gives an empty list and creates nothing; failing to open the table or run
// the query gives no list.
std::optional<QStringList> TraineeNames::read(TraineeDatabase &trainees)
{
    QStringList names;
    // The report only reads: a folder without records is not given an empty file.
    if (!trainees.exists())
        return names;
    if (!trainees.openTraineeTable())
        return std::nullopt;
    const bool done = trainees.read([&names](QSqlDatabase &database) {
        // The list starts empty each time the callback runs, so running it again cannot add the
        // names twice.
        names.clear();
        QSqlQuery query(database);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2")
                            .arg(RecordsSchema::quoted(RecordsSchema::UserNameColumn),
                                RecordsSchema::quoted(RecordsSchema::TraineeTable))))
            return query.lastError();
        while (query.next()) {
            // Names are trimmed, and blank ones are dropped.
            const QString name = query.value(0).toString().trimmed();
            if (!name.isEmpty())
                names << name;
        }
        return QSqlError();
    });
    if (!done)
        return std::nullopt;
    QCollator collator(QLocale(QLocale::Arabic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorting uses Arabic collation and ignores case, but removeDuplicates compares exactly, so
    // "Sara" and "sara" both stay.
    std::sort(names.begin(), names.end(), collator);
    names.removeDuplicates();
    return names;
}
