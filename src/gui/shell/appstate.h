#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// What the screens share: choices that travel from one screen to the next (no arguments pass
// between screens), the folders of the run and the trainee signed in. One object lives for the
// whole run; screens use it on the user-interface thread only, so it needs no locking. Nothing
// in it is ever saved. A screen's own state, and the typing exercise's, live with the screen.
struct AppState
{
    QString StartupDone;
    QString MediaFolder;
    QString AppFolder;
    // Where Text.mdb is kept: AppFolder, unless the program is installed or may not write there.
    QString RecordsFolder;
    // The address of the records server a school lab shares (--database, or Database= in the
    // settings file); empty when the records are kept in Text.mdb.
    QString RecordsDatabase;
    QVariant TargetLettersPerMinute;
    qint16 UnlockedLevel = 0;
    QString VisitorMode;
    QString CurrentUserName;
    // The fourteen pass-test scores the records hold for the trainee signed in, as text, empty
    // where a test was never taken; empty for a visitor. Read at sign-in, kept with each score.
    QStringList TraineeScores;
    qint16 SelectedLesson = 0;
    QVariant SelectedTest;
    // "slow", "normal" or "fast" once a reading speed was chosen in this run.
    QString DictationSpeed;
    QVariant MessageAnswer;
    QString GameLevelKey;

    // The trainee whose progress the progress screen shows: the one signed in, when the hub
    // opens it, or the one looked up, when the student report does.
    QString ProgressTrainee;
    // The lines of a weak-key practice the progress screen has made for the lesson screen,
    // which types them in place of a lesson; empty otherwise.
    QStringList PracticeLines;

    // The characters typed on the main menu in this run; kept while menus come and go.
    QString KeyBuffer;
};

// The one shared instance of the run.
AppState &appState();
