// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "appstate.h"
#include "screen.h"
#include "stage.h"

#include <QApplication>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <initializer_list>

namespace TestStageParts {

// A base of the stage rather than a member, so that it is made before the stage and removed
// after it: no screen outlives the folder its records are kept in.
struct RecordsFolder
{
    QTemporaryDir folder;
};

} // namespace TestStageParts

// A windowed stage for a screen's test, over the shared state as a fresh run has it, with the
// trainee records in a temporary folder of the test's own. The screens the one under test opens
// by id may be stood in for by plain screens that note each opening.
class TestStage : private TestStageParts::RecordsFolder, public Stage
{
public:
    explicit TestStage(SoundOutput *sound = nullptr, SpeechOutput *speech = nullptr,
        ArabicKeyboardFilter *keyboard = nullptr)
        : Stage(keyboard, WindowMode::Windowed, sound, speech)
    {
        appState() = AppState();
        appState().recordsFolder = recordsFolder();
    }

    QString recordsFolder() const { return folder.path() + QLatin1Char('/'); }

    // The run past start-up, which the main menu then no longer runs.
    void startUpDone() { appState().startupDone = true; }
    // The target speed as the main menu proposes it, accepted.
    void targetSpeedAccepted() { appState().targetLettersPerMinute = QStringLiteral("120"); }

    // Presses a key as the window system does, with the stage's window active: a key bound to
    // a screen's button (Escape, F10) is a shortcut, which only an active window's keys reach.
    void pressKey(Qt::Key key)
    {
        show();
        QApplication::setActiveWindow(this);
        QVERIFY(QTest::qWaitForWindowActive(this));
        QTest::keyClick(windowHandle(), key);
    }

    // Enters a plain screen for each id, which notes its opening in opened and the request it
    // was opened with in lastRequest.
    void standIn(std::initializer_list<ScreenId> ids)
    {
        for (ScreenId id : ids) {
            directory().enter(id, [this, id](Stage &stage, const ScreenRequest &request) {
                opened << id;
                lastRequest = request;
                return new Screen(stage, id, QString());
            });
        }
    }

    QList<ScreenId> opened;
    ScreenRequest lastRequest;
};

// A screen id as a failed comparison shows it: by its screen's name.
inline char *toString(ScreenId id)
{
    return QTest::toString(screenName(id));
}
