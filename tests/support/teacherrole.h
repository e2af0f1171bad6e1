// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "teacheraccess.h"
#include "testdatabase.h"

// The server's teacher role as an administrator makes it: it may sign in and read every table
// of the test's schema, those made later too. The tests' server trusts its local connections,
// so any password lets the role in there.
class TeacherRole
{
public:
    static bool grant(TestDatabase &database)
    {
        const QString role = TeacherAccess::ServerRole;
        const QString schema = database.schema();
        const QStringList statements {
            QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1')"
                           " THEN CREATE ROLE %1 LOGIN PASSWORD 'not-the-tests-password'; END IF;"
                           " END $$")
                .arg(role),
            QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, role),
            QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2").arg(schema, role),
            QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA %1 GRANT SELECT ON TABLES TO %2")
                .arg(schema, role),
        };
        // Each is tried twice: two tests may make the role at the same moment.
        for (const QString &statement : statements) {
            if (!database.exec(statement).isActive() && !database.exec(statement).isActive())
                return false;
        }
        return true;
    }
};
