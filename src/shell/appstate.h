#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

// The variables every screen shares. One object lives for the whole run; screens read and write
// it on the user-interface thread only, so it needs no locking. Nothing in it is ever saved.
struct AppState
{
    QString StartupDone;
    QString ConfigText;
    QString SourceFolder;
    QString MediaFolder;
    QString AppFolder;
    QVariant TargetLettersPerMinute;
    qint16 UnlockedLevel = 0;
    QString VisitorMode;
    QString CurrentUserName;
    qint16 SelectedLesson = 0;
    QVariant SelectedTest;
    QString DictationSpeed;
    qint16 TypedLetterCount = 0;
    qint16 ElapsedMinutes = 0;
    std::array<QString, 151> ExamLetters;
    QStringList ExamWords;
    QString SplitRemainder;
    QVariant DictationLength;
    QString GameLevelKey;
    QString TypedWord;
    qint16 DropSlot = 0;
    qint16 DropCounter = 0;
    QVariant MessageAnswer;
    qint16 LoopIndex = 0;

    // The characters typed on the main menu in this run; kept while menus come and go.
    QString KeyBuffer;
};

// The one shared instance of the run.
AppState &appState();
