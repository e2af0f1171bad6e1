#include "allscreens.h"
#include "appstate.h"
#include "arabickeyboardfilter.h"
#include "attemptexport.h"
#include "bidi.h"
#include "classoverviewprintout.h"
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
#include "recordsschema.h"
#include "stage.h"
#include "svgpicture.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "traineepdf.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <malloc.h>
#include <memory>
#include <utility>

namespace {

bool hasOption(int argc, char **argv, const char *option)
{
    const size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        // --name and --name=value alike.
        if (std::strncmp(argv[i], option, length) == 0
            && (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    }
    return false;
}

void reportUnreadableConfig(const QString &path)
{
    std::cerr << "raqim: cannot read the configuration file " << path.toStdString()
              << "; it must name the media folder (for example media=media)." << std::endl;
    MessageBox::tell({ QStringLiteral("تعذّرت قراءة ملف الإعدادات"), Bidi::leftToRight(path),
        QStringLiteral("ولا يعمل البرنامج بدونه.") });
}

// The program's options. Built once for the answer to --help and --version, which needs no
// display, and once for the run itself.
struct Options
{
    QCommandLineOption windowed { QStringLiteral("windowed"),
        QStringLiteral("Run in an 800 x 600 window (F11 toggles full screen), whatever "
                       "FullScreen= in raqim.conf says.") };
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
    QCommandLineOption database { QStringLiteral("database"),
        QStringLiteral("Keep the trainee records in the PostgreSQL database at <uri> "
                       "(postgresql://user@host:port/dbname) instead of Text.mdb; without it, "
                       "the Database= line of raqim.conf chooses. Passwords come from ~/.pgpass "
                       "or a service file, never from the address."),
        QStringLiteral("uri") };
    QCommandLineOption initDatabase { QStringLiteral("init-database"),
        QStringLiteral("Create the trainee records' tables in the PostgreSQL database at <uri> "
                       "(or bring them to this version), print the outcome and exit: for the "
                       "administrator of a school lab's server."),
        QStringLiteral("uri") };

    QCommandLineOption exportCsv { QStringLiteral("export-csv"),
        QStringLiteral("Write every attempt of every trainee in the records to <file> as CSV "
                       "(UTF-8, for spreadsheets) and exit, without opening a window."),
        QStringLiteral("file") };
    QCommandLineOption trainee { QStringLiteral("trainee"),
        QStringLiteral("With --export-csv: only the attempts of the trainee <name> (letter case "
                       "aside). With --report-pdf and --certificate-pdf: the trainee printed."),
        QStringLiteral("name") };
    QCommandLineOption since { QStringLiteral("since"),
        QStringLiteral("With --export-csv: only the attempts begun on <date> (YYYY-MM-DD, UTC) "
                       "or later."),
        QStringLiteral("date") };

    QCommandLineOption reportPdf { QStringLiteral("report-pdf"),
        QStringLiteral("Write the report of the trainee named by --trainee (the fourteen pass-test "
                       "scores, the speed and accuracy chart, the keys' map, the confusions) to "
                       "<file> as PDF and exit, without opening a window; without --trainee, the "
                       "class overview: every trainee's lesson, best scores, speed, accuracy and "
                       "weakest keys."),
        QStringLiteral("file") };
    QCommandLineOption certificatePdf { QStringLiteral("certificate-pdf"),
        QStringLiteral("Write the certificate of the trainee named by --trainee to <file> as PDF "
                       "and exit, without opening a window; refused, with exit status 1, for a "
                       "trainee who has not passed every pass test."),
        QStringLiteral("file") };

    void addTo(QCommandLineParser &parser) const
    {
        parser.setApplicationDescription(QStringLiteral("Raqim, the Arabic touch-typing tutor."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({ windowed, lesson, passTest, exportCsv, reportPdf, certificatePdf,
            trainee, since, database, initDatabase });
    }
};

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("raqim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RAQIM_VERSION));
}

// --init-database: the trainee records' tables made (or brought to this version) on a server.
int initializeDatabase(const QString &address)
{
    const PostgresAddress server = PostgresAddress::parse(address);
    if (!server.isValid()) {
        std::cerr << "raqim: --init-database takes a PostgreSQL address "
                     "(postgresql://user@host:port/dbname): "
                  << server.error().toStdString() << "." << std::endl;
        return 2;
    }
    TraineeDatabase trainees(RecordsLocation::onServer(address));
    const std::string name = trainees.location().address().displayName().toStdString();
    if (!trainees.openTraineeTable()) {
        std::cerr << "raqim: " << trainees.englishFailure().toStdString() << "." << std::endl;
        return 1;
    }
    std::cout << "raqim: the trainee records on " << name << " are ready (schema version "
              << RecordsSchema::Version << ")." << std::endl;
    return 0;
}

// --help, --version and --init-database answer on the terminal and end the program before
// anything opens a connection to the display, so they work on a machine without one.
void answerWithoutDisplay(int argc, char **argv)
{
    const bool asked = hasOption(argc, argv, "--help") || hasOption(argc, argv, "-h")
        || hasOption(argc, argv, "--help-all") || hasOption(argc, argv, "--version")
        || hasOption(argc, argv, "-v") || hasOption(argc, argv, "--init-database");
    if (!asked)
        return;
    QCoreApplication core(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    // Shows the answer to --help and --version and exits; an unknown option beside them is
    // reported the same way.
    parser.process(core);
    std::exit(initializeDatabase(parser.value(options.initDatabase)));
}

bool asksForExport(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--export-csv") == 0
            || std::strncmp(argv[i], "--export-csv=", std::strlen("--export-csv=")) == 0)
            return true;
    }
    return false;
}

// --export-csv writes the attempts kept in the records the program itself would use, and ends
// the program; like --help it needs no display, so a school's server or a scheduled job can run
// it.
int exportAttempts(int argc, char **argv)
{
    QCoreApplication core(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    parser.process(core);
    const QString path = QDir::current().absoluteFilePath(parser.value(options.exportCsv));
    const ProgramLayout layout = ProgramLayout::find(QCoreApplication::applicationDirPath());
    // The lab's server when one is named (--database, or Database= in raqim.conf): the whole
    // class, from any PC.
    const RecordsLocation records = RecordsLocation::chosen(
        layout.recordsFolder(), DatabaseSetting::chosen(parser.value(options.database)));
    AttemptHistory::Filter filter;
    if (parser.isSet(options.trainee))
        filter.trainee = parser.value(options.trainee);
    if (parser.isSet(options.since)) {
        filter.since = QDate::fromString(parser.value(options.since), Qt::ISODate);
        if (!filter.since.isValid()) {
            std::cerr << "raqim: --since takes a date as YYYY-MM-DD, not "
                      << qPrintable(parser.value(options.since)) << std::endl;
            return 1;
        }
    }
    const AttemptExport::Result result = AttemptExport::toFile(records, path, filter);
    if (!result.done) {
        std::cerr << "raqim: " << qPrintable(result.englishMessage) << std::endl;
        return 1;
    }
    std::cout << "raqim: " << result.attempts << (result.attempts == 1 ? " attempt" : " attempts")
              << " written to " << qPrintable(QDir::toNativeSeparators(path)) << std::endl;
    return 0;
}

bool asksForPdf(int argc, char **argv)
{
    return hasOption(argc, argv, "--report-pdf") || hasOption(argc, argv, "--certificate-pdf");
}

// --report-pdf and --certificate-pdf print a trainee's report or certificate into a PDF file
// and end the program. Like the export they need no display: the pages are drawn by the widgets
// of the progress screen, on Qt's off-screen platform, whatever display there is or is not.
int writePdfs(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nameApplication();
    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    parser.process(app);
    if (parser.isSet(options.certificatePdf) && !parser.isSet(options.trainee)) {
        std::cerr << "raqim: --certificate-pdf prints one trainee's certificate: name the trainee "
                     "with --trainee NAME."
                  << std::endl;
        return 2;
    }
    FontSubstitutions::install();
    const ProgramLayout layout = ProgramLayout::find(QCoreApplication::applicationDirPath());
    const RecordsLocation records = RecordsLocation::chosen(
        layout.recordsFolder(), DatabaseSetting::chosen(parser.value(options.database)));
    if (!parser.isSet(options.trainee)) {
        const QString path = QDir::current().absoluteFilePath(parser.value(options.reportPdf));
        const PdfFile::Result result = ClassOverviewPrintout::writePdf(records, path);
        if (!result.done) {
            std::cerr << "raqim: " << qPrintable(result.englishMessage) << "." << std::endl;
            return 1;
        }
        std::cout << "raqim: class overview written to "
                  << qPrintable(QDir::toNativeSeparators(path)) << std::endl;
        return 0;
    }
    const std::pair<QCommandLineOption, TraineePdf::Kind> asked[]
        = { { options.reportPdf, TraineePdf::Kind::Report },
              { options.certificatePdf, TraineePdf::Kind::Certificate } };
    for (const auto &[option, kind] : asked) {
        if (!parser.isSet(option))
            continue;
        const QString path = QDir::current().absoluteFilePath(parser.value(option));
        const PdfFile::Result result
            = TraineePdf::write(records, parser.value(options.trainee), path, kind);
        if (!result.done) {
            std::cerr << "raqim: " << qPrintable(result.englishMessage) << "." << std::endl;
            return 1;
        }
        std::cout << "raqim: " << (kind == TraineePdf::Kind::Report ? "report" : "certificate")
                  << " written to " << qPrintable(QDir::toNativeSeparators(path)) << std::endl;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    answerWithoutDisplay(argc, argv);
    if (asksForExport(argc, argv))
        return exportAttempts(argc, argv);
    if (asksForPdf(argc, argv))
        return writePdfs(argc, argv);
    DisplayRequirement::check(argc, argv);

    // Pictures the size of the display (a screen's rendered background, the backdrop's part)
    // are made and dropped as screens come and go. Each goes straight back to the system when
    // dropped, instead of the heap keeping it: the C library would otherwise raise this bound
    // past their size after the first one.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);

    // The settings choose the start-up window before the display's scale is set; --windowed wins.
    ProgramSettings settings(ProgramSettings::Storage::Files);
    const bool windowed = hasOption(argc, argv, "--windowed") || !settings.fullScreen();
    if (!windowed)
        DisplayScaling::applyBeforeApplication(argc, argv);

    QApplication app(argc, argv);
    DisplayRequirement::applicationStarted();
    nameApplication();
    QApplication::setApplicationDisplayName(QStringLiteral("راقم"));

    QCommandLineParser parser;
    const Options options;
    options.addTo(parser);
    parser.process(app);
    const QCommandLineOption &lessonOption = options.lesson;
    const QCommandLineOption &passTestOption = options.passTest;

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
    appState().recordsDatabase = DatabaseSetting::chosen(parser.value(options.database));
    std::unique_ptr<PendingWritesSender> sender;
    if (!appState().recordsDatabase.isEmpty()) {
        const RecordsLocation server = RecordsLocation::onServer(appState().recordsDatabase);
        // The sign-in tells the trainee; the terminal tells whoever set it up. The address
        // itself is not repeated: it may carry the password it must not.
        if (!server.address().isValid()) {
            std::cerr << "raqim: the records database "
                      << (parser.isSet(options.database) ? "given with --database"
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
        state.selectedLesson = qint16(lesson);
        state.targetLettersPerMinute = QStringLiteral("120");
        state.traineeName = TraineeName::VisitorName;
        state.visitorMode = true;
        stage.open(screen, Stage::Opening::Over);
        break;
    }
    return QApplication::exec();
}
