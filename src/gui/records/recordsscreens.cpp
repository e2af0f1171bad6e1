// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsscreens.h"

#include "assignmentsscreen.h"
#include "classoverviewscreen.h"
#include "classrosterscreen.h"
#include "reportscreen.h"
#include "screendirectory.h"
#include "signinscreen.h"

// Each enter<T> ties one screen class to its ScreenId, five in all, so that the stage can open any
// of them by id alone.
void RecordsScreens::enterInto(ScreenDirectory &directory)
{
    directory.enter<SignInScreen>(ScreenId::SignIn);
    directory.enter<ReportScreen>(ScreenId::Report);
    directory.enter<ClassOverviewScreen>(ScreenId::ClassOverview);
    directory.enter<ClassRosterScreen>(ScreenId::ClassRoster);
    directory.enter<AssignmentsScreen>(ScreenId::Assignments);
}
