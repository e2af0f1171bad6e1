#include "allscreens.h"
#include "appstate.h"
#include "arabickeyboardfilter.h"
#include "displayscaling.h"
#include "fontsubstitutions.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "stage.h"
#include "traineename.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstring>
#include <iostream>
#include <utility>

namespace {

bool hasOption(int argc, char **argv, const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

void reportUnreadableConfig(const QString &path)
{
    std::cerr << "raqim: cannot read the configuration file " << path.toStdString()
              << "; it must name the media folder (for example media=media)." << std::endl;
    // The path is embedded left-to-right so that its slashes stay in place in the Arabic text.
    const QString leftToRight = QChar(0x202A) + path + QChar(0x202C);
    ShowMessageBox(QStringLiteral("تعذّرت قراءة ملف الإعدادات") + QStringLiteral("\r\n")
            + leftToRight + QStringLiteral("\r\n") + QStringLiteral("ولا يعمل البرنامج بدونه."),
        QStringLiteral("ok"));
}

} // namespace

int main(int argc, char **argv)
{
    const bool windowed = hasOption(argc, argv, "--windowed");
    if (!windowed)
        DisplayScaling::applyBeforeApplication(argc, argv);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("raqim"));
    QApplication::setApplicationDisplayName(QStringLiteral("راقم"));
    QApplication::setApplicationVersion(QStringLiteral(RAQIM_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Raqim, the Arabic touch-typing tutor."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("windowed"),
        QStringLiteral("Run in an 800 x 600 window (F11 toggles full screen).")));
    QCommandLineOption lessonOption(QStringLiteral("lesson"),
        QStringLiteral("Open lesson <n> (1 to %1) over the main menu, "
                       "for development; the target speed is 120.")
            .arg(LessonCatalogue::LessonCount),
        QStringLiteral("n"));
    parser.addOption(lessonOption);
    QCommandLineOption passTestOption(QStringLiteral("pass-test"),
        QStringLiteral("Open the pass test of lesson <n> (1 to %1) over the main menu, "
                       "for development; the target speed is 120.")
            .arg(LessonCatalogue::LessonCount),
        QStringLiteral("n"));
    parser.addOption(passTestOption);
    parser.process(app);

    FontSubstitutions::install();

    ArabicKeyboardFilter keyboard;
    Stage stage(&keyboard, windowed ? Stage::WindowMode::Windowed : Stage::WindowMode::FullScreen);
    AllScreens::enterInto(stage.directory());

    // The menu's load step runs the start-up once a run; it runs here first so that a missing
    // main.ini is reported before any screen shows.
    const Startup::Result startup
        = Startup::run(appState(), stage.programFolder(), stage.startupHooks());
    if (startup.outcome == Startup::Outcome::ConfigUnreadable) {
        reportUnreadableConfig(startup.configPath);
        return 2;
    }
    stage.open(ScreenId::MainMenu, Stage::Opening::Instead);

    // The development options: each opens its screen for a lesson over the menu, as a visitor,
    // so that leaving it finds every lesson open on the hub.
    const std::pair<QCommandLineOption, ScreenId> directScreens[]
        = { { lessonOption, ScreenId::Lesson }, { passTestOption, ScreenId::PassTest } };
    for (const auto &[option, screen] : directScreens) {
        if (!parser.isSet(option))
            continue;
        bool valid = false;
        const int lesson = parser.value(option).toInt(&valid);
        if (!valid || lesson < 1 || lesson > LessonCatalogue::LessonCount) {
            std::cerr << "raqim: --" << qPrintable(option.names().first())
                      << " takes a lesson number from 1 to " << LessonCatalogue::LessonCount << "."
                      << std::endl;
            return 2;
        }
        AppState &state = appState();
        state.SelectedLesson = qint16(lesson);
        state.TargetLettersPerMinute = QStringLiteral("120");
        state.CurrentUserName = TraineeName::VisitorName;
        state.VisitorMode = QStringLiteral("yes");
        stage.open(screen, Stage::Opening::Over);
        break;
    }
    return QApplication::exec();
}
