#include "allscreens.h"
#include "appstate.h"
#include "arabickeyboardfilter.h"
#include "displayscaling.h"
#include "fontsubstitutions.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "programlayout.h"
#include "stage.h"
#include "svgpicture.h"
#include "traineename.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>
#include <cstring>
#include <iostream>
#include <malloc.h>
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

// The program's options. Built once for the answer to --help and --version, which needs no
// display, and once for the run itself.
struct Options
{
    QCommandLineOption windowed { QStringLiteral("windowed"),
        QStringLiteral("Run in an 800 x 600 window (F11 toggles full screen).") };
    QCommandLineOption lesson { QStringLiteral("lesson"),
        QStringLiteral("Open lesson <n> (1 to %1) over the main menu as a visitor, "
                       "for development; the target speed is 120.")
            .arg(LessonCatalogue::LessonCount),
        QStringLiteral("n") };
    QCommandLineOption passTest { QStringLiteral("pass-test"),
        QStringLiteral("Open the pass test of lesson <n> (1 to %1) over the main menu as a "
                       "visitor, for development; the target speed is 120.")
            .arg(LessonCatalogue::LessonCount),
        QStringLiteral("n") };

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QStringLiteral("Raqim, the Arabic touch-typing tutor."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({ windowed, lesson, passTest });
    }
};

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("raqim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RAQIM_VERSION));
}

// --help and --version answer on standard output and end the program before anything opens a
// connection to the display, so they work on a machine without one.
void answerHelpAndVersion(int argc, char **argv)
{
    const bool asked = hasOption(argc, argv, "--help") || hasOption(argc, argv, "-h")
        || hasOption(argc, argv, "--help-all") || hasOption(argc, argv, "--version")
        || hasOption(argc, argv, "-v");
    if (!asked)
        return;
    QCoreApplication core(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    // Shows the answer and exits; an unknown option beside it is reported the same way.
    parser.process(core);
}

} // namespace

int main(int argc, char **argv)
{
    answerHelpAndVersion(argc, argv);

    // Pictures the size of the display (a screen's rendered background, the backdrop's part)
    // are made and dropped as screens come and go. Each goes straight back to the system when
    // dropped, instead of the heap keeping it: the C library would otherwise raise this bound
    // past their size after the first one.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);

    const bool windowed = hasOption(argc, argv, "--windowed");
    if (!windowed)
        DisplayScaling::applyBeforeApplication(argc, argv);

    QApplication app(argc, argv);
    nameApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("راقم"));

    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    parser.process(app);
    const QCommandLineOption &lessonOption = options.lesson;
    const QCommandLineOption &passTestOption = options.passTest;

    FontSubstitutions::install();

    const Stage::WindowMode mode
        = windowed ? Stage::WindowMode::Windowed : Stage::WindowMode::FullScreen;
    // What the first frame shows is rendered once and kept in the user's cache folder; the
    // backdrop, which takes longest, is started now, beside the rest of the start-up.
    SvgPicture::keepRenderedAheadIn(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/artwork"));
    Stage::renderBackdropAhead(mode);
    ArabicKeyboardFilter keyboard;
    Stage stage(&keyboard, mode);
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
    appState().RecordsFolder = layout.recordsFolder();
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
