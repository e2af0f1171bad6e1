// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class SqlDialect;

// The classes of a school's lab beside the trainees' table, which they never change:
// raqim_classes, a row per class with its name and the name's key (the name as a trainee's is
// compared, letter case aside), unique; and raqim_class_members, a row per trainee of a class, by
// the trainee's name key, as the records find a trainee. A trainee may be in several classes.
class ClassTables
{
public:
    static const QString ClassTable;
    static const QString MemberTable;

    // The statements that make the two tables, for the records' schema.
    static QStringList schemaStatements(const SqlDialect &dialect);
};
