// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classtables.h"

#include "sqldialect.h"

const QString ClassTables::ClassTable = QStringLiteral("raqim_classes");
const QString ClassTables::MemberTable = QStringLiteral("raqim_class_members");

QStringList ClassTables::schemaStatements(const SqlDialect &dialect)
{
    // A class's number is never given again: what later refers to a removed class cannot come
    // to mean a new one.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS raqim_classes (%1, name TEXT NOT NULL, "
                       "name_key TEXT NOT NULL UNIQUE)")
            .arg(dialect.idColumn(QStringLiteral("class_id"))),
        QStringLiteral("CREATE TABLE IF NOT EXISTS raqim_class_members ("
                       "class_id BIGINT NOT NULL REFERENCES raqim_classes (class_id) "
                       "ON DELETE CASCADE, trainee_key TEXT NOT NULL, "
                       "PRIMARY KEY (class_id, trainee_key))"),
        // A pupil's own classes are found by the pupil's key.
        QStringLiteral("CREATE INDEX IF NOT EXISTS raqim_class_members_trainee "
                       "ON raqim_class_members (trainee_key)"),
    };
}
