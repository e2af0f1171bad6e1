// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "allscreens.h"
#include "appstate.h"
#include "arabickeyboardfilter.h"
#include "bidi.h"
#include "commandline.h"
#include "databasesetting.h"
#include "displayrequirement.h"
#include "displayscaling.h"
#include "fontsubstitutions.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "pendingwritessender.h"
#include "programlayout.h"
#include "programsettings.h"
#include "recordslocation.h"
#include "stage.h"
#include "svgpicture.h"
#include "targetspeed.h"
#include "terminalcommands.h"
#include "traineename.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>
#include <QTranslator>
#include <iostream>
#include <malloc.h>
#include <memory>

namespace {

void reportUnreadableConfig(const QString &path)
{
    std::cerr << "raqim: cannot read the configuration file " << path.toStdString()
              << "; it must name the media folder (for example media=media)." << std::endl;
    MessageBox::tell({ QStringLiteral("تعذّرت قراءة ملف الإعدادات"), Bidi::leftToRight(path),
        QStringLiteral("ولا يعمل البرنامج بدونه.") });
}

// The program's window, over the main menu, until it is closed.
int openWindow(CommandLine &commandLine, int &argc, char **argv)
{
    DisplayRequirement::check(argc, argv);

    // Pictures the size of the display (a screen's rendered background, the backdrop's part)
    // are made and dropped as screens come and go. Each goes straight back to the system when
    // dropped, instead of the heap keeping it: the C library would otherwise raise this bound
    // past their size after the first one.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);

    // The settings choose the start-up window before the display's scale is set; --windowed wins.
    ProgramSettings settings(ProgramSettings::Storage::Files);
    const bool windowed = commandLine.windowed() || !settings.fullScreen();
    if (!windowed)
        DisplayScaling::applyBeforeApplication(argc, argv);

    QApplication app(argc, argv);
    DisplayRequirement::applicationStarted();
    CommandLine::nameApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("راقم"));
    commandLine.process(app);

    FontSubstitutions::install();
    // Qt's own dialogs (the export's file dialog) speak Arabic too, where the system has Qt's
    // translations; without them they keep Qt's English.
    QTranslator qtTranslations;
    if (qtTranslations.load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslations);

    const Stage::WindowMode mode
        = windowed ? Stage::WindowMode::Windowed : Stage::WindowMode::FullScreen;
    // What the first frame shows is rendered once and kept in the user's cache folder; the
    // backdrop, which takes longest, is started now, beside the rest of the start-up.
    SvgPicture::keepRenderedAheadIn(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/artwork"));
    Stage::renderBackdropAhead(mode);
    ArabicKeyboardFilter keyboard;
    Stage stage(&keyboard, mode);
    stage.setSettings(&settings);
    AllScreens::enterInto(stage.directory());
    const ProgramLayout layout = ProgramLayout::find(QCoreApplication::applicationDirPath());
    stage.setProgramFolder(layout.dataFolder);

    // The menu's load step runs the start-up once a run; it runs here first so that a missing
    // main.ini is reported before any screen shows.
    const Startup::Result startup
        = Startup::run(appState(), stage.programFolder(), stage.startupHooks());
    if (startup.outcome == Startup::Outcome::ConfigUnreadable) {
        reportUnreadableConfig(startup.configPath);
        return 2;
    }
    appState().recordsFolder = layout.recordsFolder();

    // A school lab's records server, when one is named; what this PC kept for it while it was
    // away is sent in the background.
    appState().recordsDatabase = DatabaseSetting::chosen(commandLine.database());
    std::unique_ptr<PendingWritesSender> sender;
    if (!appState().recordsDatabase.isEmpty()) {
        const RecordsLocation server = RecordsLocation::onServer(appState().recordsDatabase);
        // The sign-in tells the trainee; the terminal tells whoever set it up. The address
        // itself is not repeated: it may carry the password it must not.
        if (!server.address().isValid()) {
            std::cerr << "raqim: the records database "
                      << (commandLine.databaseGiven() ? "given with --database"
                                                      : "named in raqim.conf")
                      << " cannot be used: " << qPrintable(server.address().error()) << "."
                      << std::endl;
        } else {
            sender = std::make_unique<PendingWritesSender>(server);
            sender->start();
        }
    }
    stage.open(ScreenId::MainMenu, Stage::Opening::Instead);

    // The development options: each opens its screen for a lesson over the menu, as a visitor,
    // so that leaving it finds every lesson open on the hub.
    using DirectScreen = CommandLine::DirectScreen;
    const DirectScreen direct = commandLine.directScreen();
    if (direct.kind != DirectScreen::Kind::None) {
        const int lesson = direct.lesson;
        if (lesson == 0) {
            std::cerr << "raqim: --" << qPrintable(direct.option)
                      << " takes a lesson number from 1 to " << LessonCatalogue::LessonCount << "."
                      << std::endl;
            return 2;
        }
        AppState &state = appState();
        state.selectedLesson = qint16(lesson);
        state.targetLettersPerMinute = TargetSpeed::DefaultAnswer;
        state.traineeName = TraineeName::VisitorName;
        state.visitorMode = true;
        stage.open(
            direct.kind == DirectScreen::Kind::Lesson ? ScreenId::Lesson : ScreenId::PassTest,
            Stage::Opening::Over);
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine commandLine;
    // The answers on the terminal end the program before anything opens a connection to the
    // display, so they work on a machine without one.
    switch (commandLine.parse(arguments)) {
    case CommandLine::Run::Answer:
        return TerminalCommands::answer(commandLine, argc, argv);
    case CommandLine::Run::InitDatabase:
        return TerminalCommands::initializeDatabase(commandLine, argc, argv);
    case CommandLine::Run::SetTeacherPassword:
        return TerminalCommands::setTeacherPassword(commandLine, argc, argv);
    case CommandLine::Run::ExportCsv:
        return TerminalCommands::exportAttempts(commandLine, argc, argv);
    case CommandLine::Run::WritePdfs:
        return TerminalCommands::writePdfs(commandLine, argc, argv);
    case CommandLine::Run::Window:
        break;
    }
    return openWindow(commandLine, argc, argv);
}
