// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsconnection.h"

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

    // False for a file from before the key column that could not be given one: names are then
    // compared row by row.
    bool hasMatchKey() const { return m_hasMatchKey; }

private:
    Step ensureFileSchema();
    Step readSchemaVersion(int *version);
    Step createTable();
    Step addMatchKeys();
    Step ensureMatchKeyIndex();

    RecordsConnection &m_connection;
    bool m_hasMatchKey = true;
};
