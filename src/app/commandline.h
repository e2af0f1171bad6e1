// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QCoreApplication;

// The program's options, and what kind of run they ask for. The kind is known before any
// application object exists, so that the runs that answer on the terminal never open a
// connection to the display.
class CommandLine
{
public:
    enum class Run {
        Answer, // --help, --help-all, --version
        InitDatabase,
        SetTeacherPassword,
        ExportCsv,
        WritePdfs, // --report-pdf, --certificate-pdf
        Window,
    };

    // The screen --lesson or --pass-test opens over the main menu.
    struct DirectScreen
    {
        enum class Kind { None, Lesson, PassTest };
        Kind kind = Kind::None;
        QString option; // its name, without the dashes
        int lesson = 0; // 0 when the value is not a lesson number of the course
    };

    CommandLine();

    // The arguments as the program got them, the program's path first. An unknown option or a
    // missing value is not reported here: process() does that once the application is made.
    Run parse(const QStringList &arguments);
    Run run() const { return m_run; }

    // The name and version that --version prints and every message of the parser begins with.
    static void nameApplication();

    // Reads the application's arguments again (QApplication has taken out its own, -platform
    // and the like) and, as QCommandLineParser::process does, answers --help and --version or
    // reports a bad option on the terminal, and ends the program; otherwise returns.
    void process(const QCoreApplication &application);

    bool windowed() const;
    QString database() const;
    bool databaseGiven() const;
    QString initDatabase() const;
    QString exportCsv() const;
    std::optional<QString> trainee() const;
    std::optional<QString> className() const;
    // --since as given, and the date it names: invalid when it is not YYYY-MM-DD.
    std::optional<QString> since() const;
    QDate sinceDate() const;
    std::optional<QString> reportPdf() const;
    std::optional<QString> certificatePdf() const;
    // --lesson first, then --pass-test: the one that opens when both are given.
    DirectScreen directScreen() const;

private:
    std::optional<QString> valueIfSet(const QCommandLineOption &option) const;

    QCommandLineParser m_parser;
    const QCommandLineOption m_windowed;
    const QCommandLineOption m_lesson;
    const QCommandLineOption m_passTest;
    const QCommandLineOption m_database;
    const QCommandLineOption m_initDatabase;
    const QCommandLineOption m_setTeacherPassword;
    const QCommandLineOption m_exportCsv;
    const QCommandLineOption m_trainee;
    const QCommandLineOption m_class;
    const QCommandLineOption m_since;
    const QCommandLineOption m_reportPdf;
    const QCommandLineOption m_certificatePdf;
    Run m_run = Run::Window;
};
