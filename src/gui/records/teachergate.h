// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordslocation.h"

#include <QString>

// What the screens open to the teacher alone, when the records have a teacher
// (TeacherAccess): other trainees' reports and printouts, the class overview, the export. A
// pupil keeps their own report, progress and certificate. Asks for the teacher's password
// (TeacherPasswordDialog) once in the run, when such a thing is asked for.
class TeacherGate
{
public:
    // Why another trainee's scores are not shown.
    static const QString TeacherOnly;

    // Whether the records of this run have a teacher at all.
    static bool hasTeacher();
    // Whether the teacher's things are open now: no teacher, or the teacher signed in.
    static bool isOpen();
    // Whether the teacher is signed in.
    static bool teacherSignedIn();
    // Open now, or opened by the teacher's password; false when the teacher cancelled.
    static bool admit();
    static void signOut();

    // Whether name is the registered trainee signed in (a visitor has no records of their own).
    static bool isOwn(const QString &name);
    // Open to whoever is signed in: their own records, or anything once the gate is open.
    static bool admitFor(const QString &trainee);

    // Where the teacher's screens read the records: as the teacher's server role once signed
    // in on a server, else where the run keeps them.
    static RecordsLocation readingLocation();
};
