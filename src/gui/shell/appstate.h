// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "teacheraccess.h"

#include <QString>
#include <QVariant>

// What the screens share: choices that travel from one screen to the next, the folders of the
// run and the trainee signed in. What one screen hands the one it opens goes with the opening
// (ScreenRequest) instead. One object lives for the whole run; screens use it on the
// user-interface thread only, so it needs no locking. Nothing in it is ever saved. A screen's
// own state, and the typing exercise's, live with the screen.
struct AppState
{
    // Whether the start-up ran in this run: it runs once.
    bool startupDone = false;
    QString mediaFolder;
    QString appFolder;
    // Where Text.mdb is kept: appFolder, unless the program is installed or may not write there.
    QString recordsFolder;
    // The address of the records server a school lab shares (--database, or Database= in the
    // settings file); empty when the records are kept in Text.mdb.
    QString recordsDatabase;
    // The answer to the main menu's speed dialog as it was typed, also when it was refused.
    QString targetLettersPerMinute;
    qint16 unlockedLevel = 0;
    // Whether a visitor is signed in rather than a registered trainee.
    bool visitorMode = false;
    QString traineeName;
    // The fourteen pass-test scores the records hold for the trainee signed in, as text, empty
    // where a test was never taken; empty for a visitor. Read at sign-in, kept with each score.
    QStringList traineeScores;
    // The teacher's sign-in of this run; the password it may hold is never saved either.
    TeacherAccess teacher;
    qint16 selectedLesson = 0;
    QVariant selectedPassage;
    // "slow", "normal" or "fast" once a reading speed was chosen in this run.
    QString dictationSpeed;
    QString gameLevelKey;

    // The characters typed on the main menu in this run; kept while menus come and go.
    QString keyBuffer;

    // The target speed, in letters per minute, that the lesson and the pass test measure the
    // trainee against: the number targetLettersPerMinute reads as. The Arabic section only opens
    // once it reads as at least the least target, which stands in should it not read at all.
    double targetSpeed() const;
};

// The one shared instance of the run.
AppState &appState();
