// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every screen of the program as it first shows, each into a PNG file named after its
// screen id, so that a change meant to leave the screens alone can be checked pixel for pixel:
// run it before and after, and compare the two folders.
#include "allscreens.h"
#include "appstate.h"
#include "screen.h"
#include "stage.h"
#include "startup.h"
#include "targetspeed.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: raqim_screenshots PROGRAM_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const QString programFolder = arguments.at(1);
    const QDir output(arguments.at(2));
    QDir().mkpath(output.path());
    QTemporaryDir records;
    int index = 0;
    for (ScreenId id : AllScreenIds) {
        appState() = AppState();
        Stage stage(nullptr);
        AllScreens::enterInto(stage.directory());
        stage.setProgramFolder(programFolder);
        Startup::run(appState(), programFolder, Startup::Hooks { [] {}, [] {} });
        appState().recordsFolder = records.path() + QLatin1Char('/');
        appState().selectedLesson = 1;
        appState().targetLettersPerMinute = TargetSpeed::DefaultAnswer;
        appState().traineeName = QStringLiteral("زائر");
        appState().visitorMode = true;
        stage.resize(800, 600);
        stage.show();
        stage.open(ScreenId::MainMenu, Stage::Opening::Instead);
        if (id != ScreenId::MainMenu)
            stage.open(id, Stage::Opening::Over);
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        const QString name
            = QStringLiteral("%1-%2.png").arg(index++, 2, 10, QLatin1Char('0')).arg(screenName(id));
        if (!stage.grab().save(output.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return 1;
        }
        std::printf("%s\n", qPrintable(name));
    }
    return 0;
}
