// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsschema.h"

#include "assignmenttables.h"
#include "attempttables.h"
#include "classtables.h"
#include "pintable.h"
#include "sqldialect.h"
#include "traineerecord.h"

const QString RecordsSchema::TraineeTable = QStringLiteral("جدول1");
const QString RecordsSchema::UserNameColumn = QStringLiteral("User Name");
const QString RecordsSchema::LevelColumn = QStringLiteral("Level");
const QString RecordsSchema::NameKeyColumn = QStringLiteral("NameKey");
const QString RecordsSchema::NameKeyIndex = QStringLiteral("جدول1 NameKey");
const QString RecordsSchema::VersionTable = QStringLiteral("raqim_schema");
const QString RecordsSchema::AppliedWritesTable = QStringLiteral("raqim_applied_writes");

QString RecordsSchema::testColumn(int lesson)
{
    return QStringLiteral("Test") + QString::number(lesson);
}

QStringList RecordsSchema::recordColumns()
{
    QStringList columns { UserNameColumn, LevelColumn };
    for (int lesson = 1; lesson <= TraineeRecord::TestCount; ++lesson)
        columns << testColumn(lesson);
    return columns;
}

// The double quotes make names with spaces or Arabic letters, such as "User Name", a single
// identifier on either engine.
QString RecordsSchema::quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

// The order column comes first, and only when the dialect defines one. The list ends with upgrade
// from 0, so a new database gets every later table and the version row in the same list of
// statements.
QStringList RecordsSchema::creation(const SqlDialect &dialect)
{
    QStringList definitions;
    if (!dialect.recordOrderColumn().isEmpty())
        definitions << dialect.recordOrderColumn();
    definitions << quoted(UserNameColumn) + QStringLiteral(" TEXT")
                << quoted(LevelColumn) + QStringLiteral(" INTEGER");
    for (int lesson = 1; lesson <= TraineeRecord::TestCount; ++lesson)
        definitions << quoted(testColumn(lesson)) + QLatin1Char(' ') + dialect.scoreType();
    definitions << quoted(NameKeyColumn) + QStringLiteral(" TEXT");

    return QStringList {
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
            .arg(quoted(TraineeTable), definitions.join(QStringLiteral(", "))),
        QStringLiteral("%1 IF NOT EXISTS %2 ON %3 (%4)")
            .arg(dialect.createNameKeyIndex(), quoted(NameKeyIndex), quoted(TraineeTable),
                quoted(NameKeyColumn)),
    }
    + upgrade(dialect, 0);
}

// The steps are cumulative thresholds. From 4 it adds the classes and the assignments, then
// rewrites the version. From 6 or above it returns an empty list.
QStringList RecordsSchema::upgrade(const SqlDialect &dialect, int fromVersion)
{
    QStringList statements;
    if (fromVersion < 1) {
        statements << QStringLiteral("CREATE TABLE IF NOT EXISTS raqim_applied_writes ("
                                     "write_key VARCHAR(40) NOT NULL PRIMARY KEY, "
                                     "applied_at VARCHAR(32) NOT NULL)")
                   << QStringLiteral(
                          "CREATE TABLE IF NOT EXISTS raqim_schema (version INTEGER NOT NULL)");
    }
    if (fromVersion < 2)
        statements << AttemptTables::schemaStatements();
    if (fromVersion < 3)
        statements << AttemptTables::keyTotalsStatements(dialect);
    // A server's functions need the schema's name, and are made by RecordsSchemaSetup.
    if (fromVersion < 4)
        statements << PinTable::schemaStatements(dialect);
    if (fromVersion < 5)
        statements << ClassTables::schemaStatements(dialect);
    if (fromVersion < 6)
        statements << AssignmentTables::schemaStatements(dialect);
    // Deleting first keeps the version table at one row, even when several were left there.
    if (fromVersion < Version) {
        statements << QStringLiteral("DELETE FROM raqim_schema")
                   << QStringLiteral("INSERT INTO raqim_schema (version) VALUES (%1)").arg(Version);
    }
    return statements;
}

// MAX returns a single row even when the table holds several. On an empty table that row holds
// NULL, which the callers' toInt turns into 0.
QString RecordsSchema::versionQuery()
{
    return QStringLiteral("SELECT MAX(version) FROM raqim_schema");
}
