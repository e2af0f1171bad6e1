// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <QTest>

// Lets these enums serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(CommandLine::Run)
Q_DECLARE_METATYPE(CommandLine::DirectScreen::Kind)

// What the arguments ask for, read before any application exists: the kind of run, the screen
// a development option opens, the export's first day.
class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the arguments after the program name and the run they must choose. Help and
    // version answer even beside a command, --init-database beats --export-csv, and --export-csv
    // beats the PDF options, whatever their order. Everything else opens the window.
    void decidesTheRun_data()
    {
        using Run = CommandLine::Run;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Run>("run");
        // With no arguments the window opens.
        QTest::newRow("nothing") << QStringList() << Run::Window;
        QTest::newRow("the window's options")
            << QStringList { "--windowed", "--lesson", "3", "--database", "postgresql://a@b/c" }
            << Run::Window;
        QTest::newRow("--help") << QStringList { "--help" } << Run::Answer;
        QTest::newRow("-h") << QStringList { "-h" } << Run::Answer;
        QTest::newRow("--help-all") << QStringList { "--help-all" } << Run::Answer;
        QTest::newRow("--version") << QStringList { "--version" } << Run::Answer;
        QTest::newRow("-v") << QStringList { "-v" } << Run::Answer;
        // --help still answers when it follows a command and its file.
        QTest::newRow("the help before a command")
            << QStringList { "--export-csv", "a.csv", "--help" } << Run::Answer;
        QTest::newRow("--init-database")
            << QStringList { "--init-database", "postgresql://a@b/c" } << Run::InitDatabase;
        // The form with = counts too, and it wins over an export given first.
        QTest::newRow("--init-database before the export") << QStringList { "--export-csv", "a.csv",
            "--init-database=postgresql://a@b/c" } << Run::InitDatabase;
        QTest::newRow("--export-csv") << QStringList { "--export-csv=a.csv", "--trainee", "Nour",
            "--since", "2024-09-01" } << Run::ExportCsv;
        QTest::newRow("--export-csv before the PDFs")
            << QStringList { "--report-pdf", "r.pdf", "--export-csv", "a.csv" } << Run::ExportCsv;
        // The export's own run reports what is wrong, as it makes its application.
        QTest::newRow("--export-csv without its file")
            << QStringList { "--export-csv" } << Run::ExportCsv;
        // An unknown option does not stop the export from being chosen, though on its own it
        // leaves the window run.
        QTest::newRow("--export-csv beside an unknown option")
            << QStringList { "--bogus", "--export-csv", "a.csv" } << Run::ExportCsv;
        QTest::newRow("--report-pdf")
            << QStringList { "--report-pdf", "class.pdf" } << Run::WritePdfs;
        QTest::newRow("--certificate-pdf")
            << QStringList { "--certificate-pdf", "c.pdf", "--trainee", "Nour" } << Run::WritePdfs;
        QTest::newRow("an unknown option") << QStringList { "--bogus" } << Run::Window;
        // Qt's own options, taken out by QApplication: none of them reads as -v or -h.
        QTest::newRow("-reverse") << QStringList { "-reverse" } << Run::Window;
        QTest::newRow("-platformtheme")
            << QStringList { "-platformtheme", "gtk3", "-platform", "offscreen" } << Run::Window;
        // The word after --trainee is read as the name, so --help there asks for no help.
        QTest::newRow("--help as a trainee's name")
            << QStringList { "--trainee", "--help" } << Run::Window;
        // After -- nothing is read as an option, so no export is chosen.
        QTest::newRow("after --") << QStringList { "--", "--export-csv", "a.csv" } << Run::Window;
    }

    void decidesTheRun()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Run, run);
        CommandLine commandLine;
        // The program name is added in front as the first argument. The value parse returns and
        // the later run() must agree.
        QCOMPARE(commandLine.parse(QStringList { "raqim" } + arguments), run);
        QCOMPARE(commandLine.run(), run);
    }

    // A refused number keeps its kind and option name but reports lesson 0, so the option is still
    // known when its number is not.
    void readsTheDirectScreen_data()
    {
        using Kind = CommandLine::DirectScreen::Kind;
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("lesson");
        // No direct screen gives an empty option and lesson 0.
        QTest::newRow("none") << QStringList { "--windowed" } << Kind::None << QString() << 0;
        QTest::newRow("the first lesson")
            << QStringList { "--lesson", "1" } << Kind::Lesson << "lesson" << 1;
        // 14 is accepted as the last in range; the row below refuses 15.
        QTest::newRow("the last pass test")
            << QStringList { "--pass-test=14" } << Kind::PassTest << "pass-test" << 14;
        QTest::newRow("lesson 0 refused")
            << QStringList { "--lesson", "0" } << Kind::Lesson << "lesson" << 0;
        QTest::newRow("past the last lesson refused")
            << QStringList { "--pass-test", "15" } << Kind::PassTest << "pass-test" << 0;
        QTest::newRow("not a number refused")
            << QStringList { "--lesson", "three" } << Kind::Lesson << "lesson" << 0;
        // The lesson wins, whatever the order, and a bad one is not passed over for the test.
        QTest::newRow("both, the lesson wins")
            << QStringList { "--pass-test", "2", "--lesson", "5" } << Kind::Lesson << "lesson" << 5;
        QTest::newRow("both, the lesson refused")
            << QStringList { "--lesson", "x", "--pass-test", "2" } << Kind::Lesson << "lesson" << 0;
    }

    void readsTheDirectScreen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::DirectScreen::Kind, kind);
        QFETCH(QString, option);
        QFETCH(int, lesson);
        CommandLine commandLine;
        commandLine.parse(QStringList { "raqim" } + arguments);
        const CommandLine::DirectScreen direct = commandLine.directScreen();
        QCOMPARE(direct.kind, kind);
        QCOMPARE(direct.option, option);
        QCOMPARE(direct.lesson, lesson);
    }

    void readsTheExportsFirstDay_data()
    {
        QTest::addColumn<QString>("since");
        QTest::addColumn<QDate>("date");
        // 2024 is a leap year, so 29 February exists; the next row's 2023 has no such day.
        QTest::newRow("a date") << "2024-02-29" << QDate(2024, 2, 29);
        QTest::newRow("no such day") << "2023-02-29" << QDate();
        // Only the year-first form is read; a day-first date comes out invalid.
        QTest::newRow("day first") << "01-09-2024" << QDate();
        QTest::newRow("a word") << "yesterday" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void readsTheExportsFirstDay()
    {
        QFETCH(QString, since);
        QFETCH(QDate, date);
        CommandLine commandLine;
        commandLine.parse({ "raqim", "--export-csv", "a.csv", "--since", since });
        // since() keeps the text exactly as given in every row; only sinceDate() judges it.
        QCOMPARE(commandLine.since(), std::optional<QString>(since));
        QCOMPARE(commandLine.sinceDate(), date);
        QCOMPARE(commandLine.sinceDate().isValid(), date.isValid());
    }

    // Every option that is not given reads as absent or false.
    void leavesOutWhatIsNotGiven()
    {
        CommandLine commandLine;
        commandLine.parse({ "raqim", "--export-csv", "a.csv" });
        QCOMPARE(commandLine.exportCsv(), QStringLiteral("a.csv"));
        QVERIFY(!commandLine.since());
        QVERIFY(!commandLine.trainee());
        QVERIFY(!commandLine.reportPdf());
        QVERIFY(!commandLine.certificatePdf());
        QVERIFY(!commandLine.databaseGiven());
        QVERIFY(!commandLine.windowed());
    }
};

// A core application is enough here, since reading the arguments needs no widgets.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
