// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminalcommands.h"

#include "attemptexport.h"
#include "classoverviewprintout.h"
#include "commandline.h"
#include "databasesetting.h"
#include "fontsubstitutions.h"
#include "programlayout.h"
#include "recordslocation.h"
#include "recordsschema.h"
#include "traineedatabase.h"
#include "traineepdf.h"

#include <QApplication>
#include <QDir>
#include <iostream>
#include <optional>
#include <utility>

int TerminalCommands::answer(CommandLine &commandLine, int &argc, char **argv)
{
    QCoreApplication core(argc, argv);
    CommandLine::nameApplication();
    // Shows the answer and exits; an unknown option beside it is reported the same way.
    commandLine.process(core);
    return 0;
}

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

int TerminalCommands::exportAttempts(CommandLine &commandLine, int &argc, char **argv)
{
    QCoreApplication core(argc, argv);
    CommandLine::nameApplication();
    commandLine.process(core);
    const QString path = QDir::current().absoluteFilePath(commandLine.exportCsv());
    const ProgramLayout layout = ProgramLayout::find(QCoreApplication::applicationDirPath());
    // The lab's server when one is named (--database, or Database= in raqim.conf): the whole
    // class, from any PC.
    const RecordsLocation records = RecordsLocation::chosen(
        layout.recordsFolder(), DatabaseSetting::chosen(commandLine.database()));
    AttemptHistory::Filter filter;
    if (const std::optional<QString> trainee = commandLine.trainee())
        filter.trainee = *trainee;
    if (const std::optional<QString> since = commandLine.since()) {
        filter.since = commandLine.sinceDate();
        if (!filter.since.isValid()) {
            std::cerr << "raqim: --since takes a date as YYYY-MM-DD, not " << qPrintable(*since)
                      << std::endl;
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
    if (!trainee) {
        const QString path
            = QDir::current().absoluteFilePath(commandLine.reportPdf().value_or(QString()));
        const PdfFile::Result result = ClassOverviewPrintout::writePdf(records, path);
        if (!result.done) {
            std::cerr << "raqim: " << qPrintable(result.englishMessage) << "." << std::endl;
            return 1;
        }
        std::cout << "raqim: class overview written to "
                  << qPrintable(QDir::toNativeSeparators(path)) << std::endl;
        return 0;
    }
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
