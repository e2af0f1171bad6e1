// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "lessoncatalogue.h"

#include <QCoreApplication>

// Each option is built with its name, its help text and, where it takes a value, the name shown
// for that value; those without one (windowed, set-teacher-password) are flags, read only through
// isSet. The members are built in their order in the class, m_parser first, not in the order
// written here; none reads another, so that order does not matter.
CommandLine::CommandLine()
    : m_windowed(QStringLiteral("windowed"),
        QStringLiteral("Run in a window of the 800 x 600 design, with a strip below it for the "
                       "keyboard's badge (F11 toggles full screen), whatever FullScreen= in "
                       "raqim.conf says."))
    , m_lesson(QStringLiteral("lesson"),
          QStringLiteral("Open lesson <n> (1 to %1) over the main menu as a visitor, "
                         "for development; the target speed is 120.")
              .arg(LessonCatalogue::LessonCount),
          QStringLiteral("n"))
    , m_passTest(QStringLiteral("pass-test"),
          QStringLiteral("Open the pass test of lesson <n> (1 to %1) over the main menu as a "
                         "visitor, for development; the target speed is 120.")
              .arg(LessonCatalogue::LessonCount),
          QStringLiteral("n"))
    , m_database(QStringLiteral("database"),
          QStringLiteral("Keep the trainee records in the PostgreSQL database at <uri> "
                         "(postgresql://user@host:port/dbname) instead of Text.mdb; without it, "
                         "the Database= line of raqim.conf chooses. Passwords come from ~/.pgpass "
                         "or a service file, never from the address."),
          QStringLiteral("uri"))
    , m_initDatabase(QStringLiteral("init-database"),
          QStringLiteral("Create the trainee records' tables in the PostgreSQL database at <uri> "
                         "(or bring them to this version), print the outcome and exit: for the "
                         "administrator of a school lab's server."),
          QStringLiteral("uri"))
    , m_setTeacherPassword(QStringLiteral("set-teacher-password"),
          QStringLiteral("Ask for the teacher's password twice on the terminal and keep its hash "
                         "in the machine's raqim.conf (/etc/xdg/raqim/raqim.conf), then exit: "
                         "for the administrator of a PC whose records are its own Text.mdb. "
                         "Pupils then read only their own report; on a lab's server the "
                         "teacher's password is that of the server role raqim_teacher."))
    , m_exportCsv(QStringLiteral("export-csv"),
          QStringLiteral("Write every attempt of every trainee in the records to <file> as CSV "
                         "(UTF-8, for spreadsheets) and exit, without opening a window."),
          QStringLiteral("file"))
    , m_trainee(QStringLiteral("trainee"),
          QStringLiteral("With --export-csv: only the attempts of the trainee <name> (letter case "
                         "aside). With --report-pdf and --certificate-pdf: the trainee printed; "
                         "--certificate-pdf needs it, --report-pdf without it prints the class."),
          QStringLiteral("name"))
    , m_class(QStringLiteral("class"),
          QStringLiteral("With --export-csv: only the attempts of the trainees in the class "
                         "<name> (letter case aside). With --report-pdf without --trainee: the "
                         "class overview of that class's trainees only. A class not in the "
                         "records is refused, with exit status 1."),
          QStringLiteral("name"))
    , m_since(QStringLiteral("since"),
          QStringLiteral("With --export-csv: only the attempts begun on <date> (YYYY-MM-DD, UTC) "
                         "or later."),
          QStringLiteral("date"))
    , m_reportPdf(QStringLiteral("report-pdf"),
          QStringLiteral(
              "Write the report of the trainee named by --trainee (the fourteen pass-test "
              "scores, the speed and accuracy chart, the keys' map, the confusions) to "
              "<file> as PDF and exit, without opening a window; without --trainee, the "
              "class overview: every trainee's lesson, best pass-test scores, speed, accuracy "
              "and weakest keys."),
          QStringLiteral("file"))
    , m_certificatePdf(QStringLiteral("certificate-pdf"),
          QStringLiteral("Write the certificate of the trainee named by --trainee to <file> as PDF "
                         "and exit, without opening a window; refused, with exit status 1, for a "
                         "trainee who has not passed every pass test."),
          QStringLiteral("file"))
{
    // The exit statuses are said here, as QCommandLineParser has no place for them after the
    // options.
    m_parser.setApplicationDescription(QStringLiteral(
        "Raqim, the Arabic touch-typing tutor.\n"
        "Exit status: 0 on success; 1 for an unknown option or an option without its value, or "
        "when a command fails (with its reason); 2 when the run cannot begin: a lesson number out "
        "of range, --certificate-pdf without --trainee, an --init-database address that is not a "
        "PostgreSQL address, an unreadable main.ini, or no display."));
    // addHelpOption also makes --help-all; parse() asks for it by name beside help and version, as
    // no member holds these options.
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    // The help lists the options in this order, after help and version.
    m_parser.addOptions(
        { m_windowed, m_lesson, m_passTest, m_exportCsv, m_reportPdf, m_certificatePdf, m_trainee,
            m_class, m_since, m_database, m_initDatabase, m_setTeacherPassword });
}

// Called once, from main, before any application object exists; the kind is also kept in m_run for
// run().
CommandLine::Run CommandLine::parse(const QStringList &arguments)
{
    // Before the application is made the list still holds Qt's own options (-platform,
    // -reverse, -platformtheme …). Read as compacted short options -reverse would say -v;
    // read as words they are unknown words, and the kind of run rests on this program's options
    // alone. process() reads the options again as Qt reads them by default.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A fault in the options leaves those read before and after it set: the run they ask for
    // reports the fault where it makes its application, through process().
    m_parser.parse(arguments);
    // The first test that holds wins, so one command runs even when several are given:
    // --export-csv out.csv --report-pdf r.pdf gives ExportCsv and the PDF option is left unread,
    // and --init-database beside any of them gives InitDatabase. --lesson, --pass-test and
    // --windowed alone leave Window.
    if (m_parser.isSet(QStringLiteral("help")) || m_parser.isSet(QStringLiteral("help-all"))
        || m_parser.isSet(QStringLiteral("version")))
        m_run = Run::Answer;
    else if (m_parser.isSet(m_initDatabase))
        m_run = Run::InitDatabase;
    else if (m_parser.isSet(m_setTeacherPassword))
        m_run = Run::SetTeacherPassword;
    else if (m_parser.isSet(m_exportCsv))
        m_run = Run::ExportCsv;
    else if (m_parser.isSet(m_reportPdf) || m_parser.isSet(m_certificatePdf))
        m_run = Run::WritePdfs;
    else
        m_run = Run::Window;
    return m_run;
}

// Static, so each terminal command and the window can call it right after making its application;
// RAQIM_VERSION must expand to a string literal for QStringLiteral to take it.
void CommandLine::nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("raqim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RAQIM_VERSION));
}

void CommandLine::process(const QCoreApplication &application)
{
    // The word mode set in parse() stays on the parser, so it is set back before process() reads
    // the application's arguments; only then does -hv count as -h and -v.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    m_parser.process(application);
}

bool CommandLine::windowed() const
{
    return m_parser.isSet(m_windowed);
}

QString CommandLine::database() const
{
    // Empty both when --database is absent and when it is given empty; databaseGiven() tells those
    // apart, which main uses to say where a bad address came from.
    return m_parser.value(m_database);
}

bool CommandLine::databaseGiven() const
{
    return m_parser.isSet(m_database);
}

QString CommandLine::initDatabase() const
{
    return m_parser.value(m_initDatabase);
}

QString CommandLine::exportCsv() const
{
    return m_parser.value(m_exportCsv);
}

std::optional<QString> CommandLine::trainee() const
{
    return valueIfSet(m_trainee);
}

std::optional<QString> CommandLine::className() const
{
    return valueIfSet(m_class);
}

std::optional<QString> CommandLine::since() const
{
    return valueIfSet(m_since);
}

// A null QDate, whose isValid() is false, both for text not in YYYY-MM-DD form and when --since is
// absent, as value() then gives an empty string; callers read since() first to tell the two apart.
QDate CommandLine::sinceDate() const
{
    return QDate::fromString(m_parser.value(m_since), Qt::ISODate);
}

std::optional<QString> CommandLine::reportPdf() const
{
    return valueIfSet(m_reportPdf);
}

std::optional<QString> CommandLine::certificatePdf() const
{
    return valueIfSet(m_certificatePdf);
}

// --lesson 7 gives Kind::Lesson, the name lesson and 7; --lesson abc, --lesson 0 or a number above
// LessonCount gives the same kind and name with 0, which main reports with exit status 2. With
// neither option set the result is the default: Kind::None, an empty name and 0.
CommandLine::DirectScreen CommandLine::directScreen() const
{
    using Kind = DirectScreen::Kind;
    // The pairs hold references to the member options, so no option is copied for the loop.
    const std::pair<const QCommandLineOption &, Kind> options[]
        = { { m_lesson, Kind::Lesson }, { m_passTest, Kind::PassTest } };
    for (const auto &[option, kind] : options) {
        if (!m_parser.isSet(option))
            continue;
        bool valid = false;
        // toInt sets valid to false for text that is not a whole number, such as 3x or an empty
        // value, and then returns 0.
        const int lesson = m_parser.value(option).toInt(&valid);
        const bool inCourse = valid && lesson >= 1 && lesson <= LessonCatalogue::LessonCount;
        // names().first() is the option's one name, lesson or pass-test, which main puts in its
        // message.
        return { kind, option.names().first(), inCourse ? lesson : 0 };
    }
    return {};
}

// Unlike value() alone, this keeps --trainee "" apart from no --trainee: the first gives an
// engaged optional holding an empty string, the second std::nullopt.
std::optional<QString> CommandLine::valueIfSet(const QCommandLineOption &option) const
{
    if (!m_parser.isSet(option))
        return std::nullopt;
    return m_parser.value(option);
}
