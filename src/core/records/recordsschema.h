// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class SqlDialect;

// The tables of the trainee records, the same on either engine, and the steps that bring a
// database to the version this program writes.
//
// The trainees' table "جدول1" keeps its name and the columns every copy of the program has
// known ("User Name", "Level", "Test1" to "Test14"), with the key column NameKey, the name
// case-folded, by which names are found. Beside it: raqim_schema, one row holding the version
// of the whole, so that a later program knows what to add; and raqim_applied_writes, the keys of
// the writes a server has applied, so that a write sent again after its answer was lost is
// recognised; the attempt history's tables (AttemptHistory); the PINs (PinTable); and the
// classes (ClassTables).
class RecordsSchema
{
public:
    // Version 1: the trainees' table with its key, the version and the applied writes.
    // Version 2: the attempt history.
    // Version 3: the history's keys added up per trainee, kept so by a trigger.
    // Version 4: the pupils' PINs (PinTable) and, on a server, the pupils' functions
    // (PupilFunctions), by which a lab's PCs work without any right on the tables.
    // Version 5: the classes and their rosters (ClassTables), the teacher's to manage.
    // Version 6: the work set for the classes (AssignmentTables).
    static constexpr int Version = 6;
    // The last version that added what a pupil's PC reads or writes: a server's tables behind
    // Version but not behind this one still keep all a pupil does.
    static constexpr int PupilsVersion = 4;

    static const QString TraineeTable;
    static const QString UserNameColumn;
    static const QString LevelColumn;
    static const QString NameKeyColumn;
    static const QString NameKeyIndex;
    static const QString VersionTable;
    static const QString AppliedWritesTable;

    static QString testColumn(int lesson);
    // "User Name", "Level" and the fourteen test columns, in that order.
    static QStringList recordColumns();
    static QString quoted(const QString &identifier);

    // Everything at Version, for a database that holds none of it.
    static QStringList creation(const SqlDialect &dialect);
    // From fromVersion to Version, for a database whose trainees' table has its key column and
    // index already; 0 is a file from before versions were kept.
    static QStringList upgrade(const SqlDialect &dialect, int fromVersion);
    // The stored version, as one row; no parameters.
    static QString versionQuery();
};
