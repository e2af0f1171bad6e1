// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teachergate.h"

#include "appstate.h"
#include "teacherpassworddialog.h"
#include "traineename.h"

#include <QApplication>
#include <QCursor>

const QString TeacherGate::TeacherOnly = QStringLiteral("هذه النتائج للمعلم");

bool TeacherGate::hasTeacher()
{
    return TeacherAccess::kindFor(appState().recordsDatabase) != TeacherAccess::Kind::None;
}

bool TeacherGate::isOpen()
{
    return appState().teacher.admits(appState().recordsDatabase);
}

bool TeacherGate::teacherSignedIn()
{
    return appState().teacher.isSignedIn();
}

bool TeacherGate::admit()
{
    if (isOpen())
        return true;
    return TeacherPasswordDialog::ask([](const QString &password) {
        // A server's answer, or the hash's check, takes a moment.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const TeacherAccess::Outcome outcome
            = appState().teacher.signIn(appState().recordsDatabase, password);
        QApplication::restoreOverrideCursor();
        return TeacherAccess::refusal(outcome);
    });
}

void TeacherGate::signOut()
{
    appState().teacher.signOut();
}

bool TeacherGate::isOwn(const QString &name)
{
    const AppState &state = appState();
    return !state.visitorMode && !TraineeName::isBlank(state.traineeName)
        && TraineeName::matchKey(name) == TraineeName::matchKey(state.traineeName);
}

bool TeacherGate::admitFor(const QString &trainee)
{
    return isOwn(trainee) || admit();
}

RecordsLocation TeacherGate::readingLocation()
{
    const AppState &state = appState();
    return RecordsLocation::chosen(
        state.recordsFolder, state.teacher.readingAddress(state.recordsDatabase));
}
