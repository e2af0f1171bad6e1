// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "postgresaddress.h"

#include <QString>

// Where the trainee records are kept: the file Text.mdb in a folder of this PC (SQLite), as the
// program always kept them, or the PostgreSQL database a school lab shares. A server's writes
// that cannot be made when they are due wait in a queue file of this PC's user.
class RecordsLocation
{
public:
    // The name of the queue file in the user's data folder.
    static const QString QueueFileName;

    // Text.mdb in folder (the program folder, or the user's records folder).
    static RecordsLocation inFolder(const QString &folder);
    // The database at address, with its queue in queueFolder (the user's data folder when
    // empty).
    static RecordsLocation onServer(const QString &address, const QString &queueFolder = {});
    // The server when serverAddress is given, Text.mdb in folder otherwise: as the screens find
    // the records from the run's state.
    static RecordsLocation chosen(const QString &folder, const QString &serverAddress);

    bool isServer() const { return m_server; }
    // The folder of Text.mdb.
    QString folder() const { return m_folder; }
    // Whether the folder is the user's own records folder ($XDG_DATA_HOME/raqim), whose files are
    // for the user alone; any other folder (a portable copy's) keeps what its administrator set.
    bool isPrivate() const { return m_private; }
    const PostgresAddress &address() const { return m_address; }
    QString queuePath() const { return m_queuePath; }

    // The same server reached with password, for a role whose password someone typed in this
    // run (the teacher's). It stays in memory: the address, the settings, the queue and every
    // message know nothing of it. Without one the client library finds its own (~/.pgpass, a
    // service file) or the server trusts the PC.
    RecordsLocation withPassword(const QString &password) const;
    QString password() const { return m_password; }

private:
    bool m_server = false;
    QString m_folder;
    bool m_private = false;
    PostgresAddress m_address;
    QString m_queuePath;
    QString m_password;
};
