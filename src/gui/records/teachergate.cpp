// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teachergate.h"

#include "appstate.h"
#include "arabickeyboardfilter.h"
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
    TeacherPasswordDialog dialog(
        [](const QString &password) {
            // A server's answer, or the hash's check, takes a moment.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const TeacherAccess::Outcome outcome
                = appState().teacher.signIn(appState().recordsDatabase, password);
            QApplication::restoreOverrideCursor();
            return TeacherAccess::refusal(outcome);
        },
        QApplication::activeWindow());
    // Typed as it was set, on the terminal or for the server's role: with the desktop's own
    // keyboard layout, not the lessons' Arabic one.
    dialog.setProperty(ArabicKeyboardFilter::DesktopLayoutProperty, true);
    return dialog.ask();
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
    const RecordsLocation records = RecordsLocation::chosen(
        state.recordsFolder, state.teacher.readingAddress(state.recordsDatabase));
    // The teacher's role is let in by the password typed this run, not by the PC's own means.
    return records.isServer() ? records.withPassword(state.teacher.serverPassword()) : records;
}
