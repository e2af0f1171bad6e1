// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminalcommands.h"

#include "attemptexport.h"
#include "classoverviewprintout.h"
#include "classroster.h"
#include "classtables.h"
#include "commandline.h"
#include "databasesetting.h"
#include "fontsubstitutions.h"
#include "passwordhash.h"
#include "programlayout.h"
#include "recordslocation.h"
#include "recordsschema.h"
#include "teacherpasswordfile.h"
#include "terminalpassword.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "traineepdf.h"
#include "wholeclassread.h"

#include <QApplication>
#include <QDir>
#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

// A QCoreApplication, not a QApplication, is enough for process() to read the arguments from, and
// it opens no connection to a display.
int TerminalCommands::answer(CommandLine &commandLine, int &argc, char **argv)
{
    QCoreApplication core(argc, argv);
    CommandLine::nameApplication();
    // Shows the answer and exits; an unknown option beside it is reported the same way.
    commandLine.process(core);
    return 0;
}

// Exit status 2 for an address that does not parse, as the help text gives for a run that cannot
// begin, and 1 when the server work fails; openTraineeTable and prepareServer run in that order,
// and the second is not tried when the first fails.
int TerminalCommands::initializeDatabase(CommandLine &commandLine, int &argc, char **argv)
{
    QCoreApplication core(argc, argv);
    CommandLine::nameApplication();
    commandLine.process(core);
    const QString address = commandLine.initDatabase();
    const PostgresAddress server = PostgresAddress::parse(address);
    if (!server.isValid()) {
        std::cerr << "raqim: --init-database takes a PostgreSQL address "
                     "(postgresql://user@host:port/dbname): "
                  << server.error().toStdString() << "." << std::endl;
        return 2;
    }
    TraineeDatabase trainees(RecordsLocation::onServer(address));
    // The success line names the server by the address's displayName, not by the text given on the
    // command line.
    const std::string name = trainees.location().address().displayName().toStdString();
    // The tables first, then the pupils' functions and the roles' rights, given anew each time:
    // a server set up by an earlier version loses the table rights its lab role had.
    if (!trainees.openTraineeTable() || !trainees.prepareServer()) {
        std::cerr << "raqim: " << trainees.englishFailure().toStdString() << "." << std::endl;
        if (!trainees.serverError().isEmpty())
            std::cerr << "raqim: the server said: " << trainees.serverError().toStdString()
                      << std::endl;
        return 1;
    }
    std::cout << "raqim: the trainee records on " << name << " are ready (schema version "
              << RecordsSchema::Version << "); the roles raqim_lab and raqim_teacher have "
              << "their rights." << std::endl;
    return 0;
}

// Nothing is written until every check has passed: an empty or missing first answer, a second that
// differs, a hash that could not be made or a file that cannot be stored each end with exit status
// 1 and the file as it was. The prompts and failures go to stderr and only the final line to
// stdout.
int TerminalCommands::setTeacherPassword(CommandLine &commandLine, int &argc, char **argv)
{
    QCoreApplication core(argc, argv);
    CommandLine::nameApplication();
    commandLine.process(core);
    const QString file = TeacherPasswordFile::path();
    std::cerr << "raqim: the teacher's password for this PC, kept as a hash in " << qPrintable(file)
              << std::endl;
    const std::optional<QString> first = TerminalPassword::ask("Teacher's password: ");
    // std::nullopt means no answer could be read; an empty answer is refused the same way, so an
    // empty password is never hashed.
    if (!first || first->isEmpty()) {
        std::cerr << "raqim: no password given; nothing changed." << std::endl;
        return 1;
    }
    const std::optional<QString> second = TerminalPassword::ask("The same password again: ");
    if (!second || *second != *first) {
        std::cerr << "raqim: the two passwords differ; nothing changed." << std::endl;
        return 1;
    }
    const QString hash = PasswordHash::make(*first);
    if (hash.isEmpty()) {
        std::cerr << "raqim: the password's hash could not be made; nothing changed." << std::endl;
        return 1;
    }
    QString error;
    if (!TeacherPasswordFile::store(hash, &error)) {
        std::cerr << "raqim: " << qPrintable(error)
                  << " (the machine's settings are for an administrator to change)." << std::endl;
        return 1;
    }
    std::cout << "raqim: the teacher's password is set in " << qPrintable(file) << std::endl;
    return 0;
}

namespace {

// The class's records read from the command line: refused, with why, to a server role that may
// not read them all.
bool refusedTheClass(const RecordsLocation &records)
{
    QString why;
    if (WholeClassRead::allowed(records, &why))
        return false;
    std::cerr << "raqim: " << qPrintable(why) << "." << std::endl;
    return true;
}

// A class named on the command line that the records do not have: told, rather than taken as
// every trainee or as none.
bool unknownClass(const RecordsLocation &records, const std::optional<QString> &className)
{
    // No --class means no check. Otherwise the class list stays empty when the records do not
    // exist yet or hold no class table, so any named class is then unknown; a failure to open or
    // read them is reported and also returns true, so nothing is written either way.
    if (!className)
        return false;
    TraineeDatabase trainees(records);
    trainees.setReadOnlyUse();
    bool tables = false;
    QVector<ClassRoster::Class> classes;
    // exists() false skips the whole test; tables is set by tableExists, and the class list is
    // read only when that table is there.
    if (trainees.exists()
        && (!trainees.openTraineeTable() || !trainees.tableExists(ClassTables::ClassTable, &tables)
            || (tables && !ClassRoster(trainees).classes(&classes)))) {
        std::cerr << "raqim: " << qPrintable(trainees.englishFailure()) << "." << std::endl;
        return true;
    }
    // Both names go through TraineeName::matchKey, which is what lets the named class differ in
    // letter case from the stored one, as --class's help says.
    const QString key = TraineeName::matchKey(*className);
    if (std::any_of(classes.cbegin(), classes.cend(),
            [&](const ClassRoster::Class &c) { return TraineeName::matchKey(c.name) == key; }))
        return false;
    std::cerr << "raqim: no class named " << qPrintable(TraineeName::trimmed(*className))
              << " in the records; nothing written." << std::endl;
    return true;
}

} // namespace

// The checks run in this order: the --since text, then whether this role may read the whole class,
// then whether the named class exists, and only then is the file written. --trainee and --class
// are handed to AttemptExport in the filter as given.
int TerminalCommands::exportAttempts(CommandLine &commandLine, int &argc, char **argv)
{
    QCoreApplication core(argc, argv);
    CommandLine::nameApplication();
    commandLine.process(core);
    // A relative name such as out.csv is taken against the working directory, so the message below
    // shows the full path.
    const QString path = QDir::current().absoluteFilePath(commandLine.exportCsv());
    const ProgramLayout layout = ProgramLayout::find(QCoreApplication::applicationDirPath());
    // The lab's server when one is named (--database, or Database= in raqim.conf): the whole
    // class, from any PC.
    const RecordsLocation records = RecordsLocation::chosen(
        layout.recordsFolder(), DatabaseSetting::chosen(commandLine.database()));
    AttemptHistory::Filter filter;
    if (const std::optional<QString> trainee = commandLine.trainee())
        filter.trainee = *trainee;
    if (const std::optional<QString> className = commandLine.className())
        filter.className = *className;
    if (const std::optional<QString> since = commandLine.since()) {
        filter.since = commandLine.sinceDate();
        // A bad --since ends with status 1 before the records are touched.
        if (!filter.since.isValid()) {
            std::cerr << "raqim: --since takes a date as YYYY-MM-DD, not " << qPrintable(*since)
                      << std::endl;
            return 1;
        }
    }
    // unknownClass is not called when the role is refused, so only one reason is printed.
    if (refusedTheClass(records) || unknownClass(records, commandLine.className()))
        return 1;
    const AttemptExport::Result result = AttemptExport::toFile(records, path, filter);
    if (!result.done) {
        std::cerr << "raqim: " << qPrintable(result.englishMessage) << std::endl;
        return 1;
    }
    // One attempt prints "1 attempt"; zero or several print the plural.
    std::cout << "raqim: " << result.attempts << (result.attempts == 1 ? " attempt" : " attempts")
              << " written to " << qPrintable(QDir::toNativeSeparators(path)) << std::endl;
    return 0;
}

// Exit status 2 for --certificate-pdf without --trainee, before fonts or records are touched; 1
// for a refused role or a failed write. The whole-class check runs for one trainee's pages too.
// Without --trainee this writes the class overview, with it each file asked for.
int TerminalCommands::writePdfs(CommandLine &commandLine, int &argc, char **argv)
{
    // The pages are drawn by the widgets of the progress screen, on Qt's off-screen platform,
    // whatever display there is or is not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CommandLine::nameApplication();
    commandLine.process(app);
    const std::optional<QString> trainee = commandLine.trainee();
    if (commandLine.certificatePdf() && !trainee) {
        std::cerr << "raqim: --certificate-pdf prints one trainee's certificate: name the trainee "
                     "with --trainee NAME."
                  << std::endl;
        return 2;
    }
    FontSubstitutions::install();
    const ProgramLayout layout = ProgramLayout::find(QCoreApplication::applicationDirPath());
    const RecordsLocation records = RecordsLocation::chosen(
        layout.recordsFolder(), DatabaseSetting::chosen(commandLine.database()));
    if (refusedTheClass(records))
        return 1;
    // Reached only with --report-pdf set: main calls this only for a WritePdfs run, and
    // --certificate-pdf without --trainee has already returned, so value_or's empty fallback is
    // not used.
    if (!trainee) {
        const QString path
            = QDir::current().absoluteFilePath(commandLine.reportPdf().value_or(QString()));
        const PdfFile::Result result
            = ClassOverviewPrintout::writePdf(records, path, commandLine.className());
        if (!result.done) {
            std::cerr << "raqim: " << qPrintable(result.englishMessage) << "." << std::endl;
            return 1;
        }
        std::cout << "raqim: class overview written to "
                  << qPrintable(QDir::toNativeSeparators(path)) << std::endl;
        return 0;
    }
    // Report then certificate, each only when asked for. The first failure returns at once, so
    // when the report fails no certificate is written; a report already written stays when the
    // certificate fails.
    const std::pair<std::optional<QString>, TraineePdf::Kind> asked[]
        = { { commandLine.reportPdf(), TraineePdf::Kind::Report },
              { commandLine.certificatePdf(), TraineePdf::Kind::Certificate } };
    for (const auto &[file, kind] : asked) {
        if (!file)
            continue;
        const QString path = QDir::current().absoluteFilePath(*file);
        const PdfFile::Result result = TraineePdf::write(records, *trainee, path, kind);
        if (!result.done) {
            std::cerr << "raqim: " << qPrintable(result.englishMessage) << "." << std::endl;
            return 1;
        }
        std::cout << "raqim: " << (kind == TraineePdf::Kind::Report ? "report" : "certificate")
                  << " written to " << qPrintable(QDir::toNativeSeparators(path)) << std::endl;
    }
    return 0;
}
