// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The two roles a lab's server gives its users, and what each may do:
// raqim_lab, the pupils' PCs: the schema's name and the pupil's functions (PupilFunctions),
// no right on any table; raqim_teacher: besides, reading the program's tables (the class, the
// reports, the export), resetting a PIN, and managing the classes and their rosters, and no
// change to any other table. The roles are made
// without LOGIN; the administrator gives each a password and LOGIN.
class ServerRoles
{
public:
    static const QString LabRole;
    static const QString TeacherRole;

    // The roles, made where they are not there yet (a role is the whole server's: several
    // databases, or the tests' schemas, share it).
    static QStringList creation();
    // The rights in schema, given again from nothing: whatever an earlier setup granted on the
    // tables is taken back. Roles that are not there are left out, so that a PC that upgrades
    // the tables itself can run it too.
    static QStringList grants(const QString &schema);
};
