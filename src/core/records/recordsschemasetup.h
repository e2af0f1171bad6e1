// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsconnection.h"

#include <QSqlError>
#include <QString>

// Brings the records just connected to the tables this program uses (RecordsSchema): makes them
// in an empty file, or on a server where the account may, upgrades an older version, and gives
// a file from before the name key its key column and index. A table of another program's is
// found out and left as it is.
class RecordsSchemaSetup
{
public:
    using Step = RecordsConnection::Step;

    explicit RecordsSchemaSetup(RecordsConnection &connection);

    // The file's trainee table, made when the file holds nothing at all.
    Step checkTable();
    // The server's tables, checked once a run.
    Step ensureServerSchema();
    // For the administrator (raqim --init-database), on a server whose tables are at this
    // version: the pupils' functions made again, the roles made where they are missing, and
    // their rights given anew (ServerRoles).
    Step prepareServer();

    // False for a file from before the key column that could not be given one: names are then
    // compared row by row.
    bool hasMatchKey() const { return m_hasMatchKey; }

private:
    Step ensureFileSchema();
    // In the caller's transaction: the pupils' functions in the tables' schema and the roles'
    // rights, the roles made first when withRoles.
    QSqlError makeFunctions(bool withRoles);
    Step readSchemaVersion(int *version);
    Step createTable();
    Step addMatchKeys();
    Step ensureMatchKeyIndex();

    RecordsConnection &m_connection;
    bool m_hasMatchKey = true;
    // Whether the server's functions told the version: this role may call them.
    bool m_functionsGranted = false;
};
