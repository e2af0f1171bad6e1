// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "serverroles.h"

#include "assignmenttables.h"
#include "attempttables.h"
#include "classtables.h"
#include "pupilfunctions.h"
#include "recordsschema.h"

const QString ServerRoles::LabRole = QStringLiteral("raqim_lab");
const QString ServerRoles::TeacherRole = QStringLiteral("raqim_teacher");

namespace {

QString identifier(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

// Runs statement (with %1 for the role) for each role that exists.
QString forEachRole(const QStringList &roles, const QString &statement)
{
    QString block = QStringLiteral("DO $raqim$ BEGIN ");
    for (const QString &role : roles) {
        QString literal = statement.arg(role);
        literal.replace(QLatin1Char('\''), QStringLiteral("''"));
        block += QStringLiteral("IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
                                "EXECUTE '%2'; END IF; ")
                     .arg(role, literal);
    }
    return block + QStringLiteral("END $raqim$");
}

} // namespace

QStringList ServerRoles::creation()
{
    QStringList statements;
    for (const QString &role : { LabRole, TeacherRole }) {
        // Another database's setup, or a test beside this one, may make it at the same moment.
        statements << QStringLiteral(
            "DO $raqim$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') THEN "
            "BEGIN CREATE ROLE %1 NOLOGIN; EXCEPTION WHEN duplicate_object OR unique_violation "
            "THEN NULL; END; END IF; END $raqim$")
                          .arg(role);
    }
    return statements;
}

QStringList ServerRoles::grants(const QString &schema)
{
    const QString inSchema = identifier(schema);
    const QStringList both { LabRole, TeacherRole };
    QStringList statements;
    // What the README of earlier versions had the administrator grant, and anything else.
    statements << forEachRole(both,
        QStringLiteral("REVOKE ALL ON ALL TABLES IN SCHEMA ") + inSchema
            + QStringLiteral(" FROM %1"))
               << forEachRole(both,
                      QStringLiteral("REVOKE ALL ON ALL SEQUENCES IN SCHEMA ") + inSchema
                          + QStringLiteral(" FROM %1"))
               << forEachRole(both,
                      QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA ") + inSchema
                          + QStringLiteral(" REVOKE ALL ON TABLES FROM %1"))
               << forEachRole(both,
                      QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA ") + inSchema
                          + QStringLiteral(" REVOKE ALL ON SEQUENCES FROM %1"))
               << forEachRole(both,
                      QStringLiteral("REVOKE ALL ON ALL FUNCTIONS IN SCHEMA ") + inSchema
                          + QStringLiteral(" FROM %1"))
               << forEachRole(both,
                      QStringLiteral("REVOKE CREATE ON SCHEMA ") + inSchema
                          + QStringLiteral(" FROM %1"))
               << forEachRole(both,
                      QStringLiteral("GRANT USAGE ON SCHEMA ") + inSchema
                          + QStringLiteral(" TO %1"));
    // A function is everyone's to call unless taken back.
    for (const QString &signature : PupilFunctions::allSignatures()) {
        statements
            << QStringLiteral("REVOKE ALL ON FUNCTION %1.%2 FROM PUBLIC").arg(inSchema, signature);
    }
    QStringList functions;
    for (const QString &signature : PupilFunctions::pupilSignatures())
        functions << inSchema + QLatin1Char('.') + signature;
    statements << forEachRole(both,
        QStringLiteral("GRANT EXECUTE ON FUNCTION ") + functions.join(QStringLiteral(", "))
            + QStringLiteral(" TO %1"));
    QStringList teacherFunctions;
    for (const QString &signature : PupilFunctions::teacherSignatures())
        teacherFunctions << inSchema + QLatin1Char('.') + signature;
    // The class, its reports and its export; never the PINs' hashes or sessions.
    QStringList tables;
    for (const QString &table : { RecordsSchema::TraineeTable, RecordsSchema::VersionTable,
             RecordsSchema::AppliedWritesTable, AttemptTables::AttemptTable,
             AttemptTables::KeyTable, AttemptTables::KeyTotalsTable })
        tables << inSchema + QLatin1Char('.') + identifier(table);
    statements << forEachRole({ TeacherRole },
        QStringLiteral("GRANT EXECUTE ON FUNCTION ") + teacherFunctions.join(QStringLiteral(", "))
            + QStringLiteral(" TO %1"))
               << forEachRole({ TeacherRole },
                      QStringLiteral("GRANT SELECT ON ") + tables.join(QStringLiteral(", "))
                          + QStringLiteral(" TO %1"));
    // The classes, their rosters and their work are the teacher's to manage. A new trainee for a
    // roster is added through raqim_add_trainee, as a pupil's PC adds one.
    QStringList classTables;
    for (const QString &table :
        { ClassTables::ClassTable, ClassTables::MemberTable, AssignmentTables::Table })
        classTables << inSchema + QLatin1Char('.') + identifier(table);
    statements << forEachRole({ TeacherRole },
        QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ")
            + classTables.join(QStringLiteral(", ")) + QStringLiteral(" TO %1"));
    return statements;
}
