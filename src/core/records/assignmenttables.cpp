// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmenttables.h"

#include "sqldialect.h"

const QString AssignmentTables::Table = QStringLiteral("raqim_assignments");

QStringList AssignmentTables::schemaStatements(const SqlDialect &dialect)
{
    // The days are kept as YYYY-MM-DD, which both engines compare as they are ordered.
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS raqim_assignments (%1, "
                       "class_id BIGINT NOT NULL REFERENCES raqim_classes (class_id) "
                       "ON DELETE CASCADE, kind VARCHAR(20) NOT NULL, item INTEGER NOT NULL, "
                       "speed VARCHAR(20) NOT NULL, min_score DOUBLE PRECISION NOT NULL, "
                       "target_lpm INTEGER, due_on VARCHAR(10) NOT NULL, "
                       "set_on VARCHAR(10) NOT NULL)")
            .arg(dialect.idColumn(QStringLiteral("assignment_id"))),
        QStringLiteral("CREATE INDEX IF NOT EXISTS raqim_assignments_class "
                       "ON raqim_assignments (class_id)"),
    };
}
