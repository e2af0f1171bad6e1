// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class SqlDialect;

// The work set for the classes (Assignment), beside the classes' tables: raqim_assignments, a
// row per assignment of a class, gone with its class. Whether a trainee has done one is never
// kept: it is read from the attempts (AssignmentCheck).
class AssignmentTables
{
public:
    static const QString Table;

    // The statements that make the table, for the records' schema.
    static QStringList schemaStatements(const SqlDialect &dialect);
};
