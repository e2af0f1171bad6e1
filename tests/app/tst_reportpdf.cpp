// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempthistory.h"
#include "checks.h"
#include "classroster.h"
#include "lessoncatalogue.h"
#include "pdftext.h"
#include "traineedatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The result of one run of the program. Its fields stay at their defaults when the run does not
// finish within the minute.
struct Run
{
    // -1 stands for a run that hung or crashed, so a comparison with 0, 1 or 2 fails in those
    // cases instead of matching by chance.
    int status = -1;
    QString out;
    QString err;
};

} // namespace

// raqim --report-pdf and --certificate-pdf, run from a copy of the program folder whose records
// hold one trainee, with no display and no platform named.
class TestReportPdf : public QObject
{
    Q_OBJECT
private:
    // Holds the copied program, its main.ini and chart library, and the records written in
    // initTestCase. It is the working directory of every run, so relative output names such as
    // "report.pdf" land here. QTemporaryDir removes it with the test object.
    QTemporaryDir m_program;

    // Runs the copy with the given arguments and waits up to a minute. Output is decoded as UTF-8
    // because the reports and messages hold Arabic names.
    Run raqim(const QStringList &arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without these variables the program cannot reach a display server or a chosen platform
        // plugin. The PDFs must come out on a headless machine, and a developer's desktop session
        // cannot make the test pass.
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QLatin1String(name));
        // Follows the XDG convention so the run's cache goes into the temporary folder, not into
        // the user's own cache.
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_program.filePath("cache"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_program.path());
        // Starts the copy in the temporary folder rather than the built program at RAQIM_PATH, so
        // it runs beside the records made here.
        process.start(m_program.filePath(QStringLiteral("raqim")), arguments);
        Run run;
        // On timeout the run is returned with status -1 and empty output. The QProcess destructor
        // then kills the process.
        if (!process.waitForFinished(60000))
            return run;
        // exitCode() means nothing after a crash, so a crash is reported as -1.
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The three files come from the folder of the built program. QFile::copy fails if the
        // destination exists, which is why the copying is done once, in initTestCase.
        const QDir built = QFileInfo(QStringLiteral(RAQIM_PATH)).dir();
        for (const QString &file : { QStringLiteral("raqim"), QStringLiteral("main.ini"),
                 QStringLiteral("libraqimcharts.so") })
            QVERIFY2(QFile::copy(built.filePath(file), m_program.filePath(file)), qPrintable(file));
        // Makes the copied program readable, writable and runnable by its owner so that raqim()
        // can start it.
        QVERIFY(QFile::setPermissions(m_program.filePath(QStringLiteral("raqim")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The records are written into the same folder the runs use as their working directory.
        TraineeDatabase trainees(m_program.path() + QLatin1Char('/'));
        QVERIFY(trainees.openTraineeTable());
        // The single pass-test score of 82.5 for lesson 1 is what later checks rely on. The report
        // shows "82.5%", the class overview contains "82", and the certificate is refused as
        // "passed 1 of the 14 pass tests".
        QVERIFY(
            trainees.recordTestScore(QStringLiteral("نور"), 1, 82.5, LessonCatalogue::progress()));
        // Each of two trainees with an attempt; a class holds only the first.
        AttemptHistory history(trainees);
        // Both trainees get an identical lesson attempt, so the --class outputs can only tell them
        // apart by class membership.
        for (const QString &name : { QStringLiteral("نور"), QStringLiteral("سليم") }) {
            Attempt attempt;
            attempt.kind = Attempt::Kind::Lesson;
            attempt.item = QStringLiteral("1");
            attempt.startedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 0), Qt::UTC);
            attempt.seconds = 60;
            attempt.typedLetters = 100;
            attempt.netLettersPerMinute = 100;
            QVERIFY(trainees.addTrainee(name) && history.record(name, attempt));
        }
        // make() hands back the new class's id through the pointer, and addTrainee() uses that id.
        ClassRoster roster(trainees);
        qint64 id = 0;
        QCOMPARE(roster.make(QStringLiteral("الصف الخامس"), &id), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(id, QStringLiteral("نور")), ClassRoster::Outcome::Done);
    }

    void writesTheReportWithoutADisplay()
    {
        // With --trainee, the standard output must name the written file.
        const Run run = raqim({ QStringLiteral("--report-pdf"), QStringLiteral("report.pdf"),
            QStringLiteral("--trainee"), QStringLiteral("نور") });
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.out.contains(QStringLiteral("report.pdf")));
        const QString text = pdfText(m_program.filePath(QStringLiteral("report.pdf")));
        // Names are passed through normalisedPdfText so they compare in the form pdfText returns,
        // not as typed in the source.
        QVERIFY2(text.contains(normalisedPdfText(QStringLiteral("نور"))), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("82.5%")));
    }

    // Without a trainee named, the report is the class's: each trainee on a row, their best
    // pass-test scores in the lessons' columns.
    void writesTheClassOverviewWithoutATrainee()
    {
        const Run run = raqim({ QStringLiteral("--report-pdf"), QStringLiteral("class.pdf") });
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.out.contains(QStringLiteral("class overview written")));
        const QString text = pdfText(m_program.filePath(QStringLiteral("class.pdf")));
        QVERIFY2(
            text.contains(normalisedPdfText(QStringLiteral("نظرة على الصف"))), qPrintable(text));
        QVERIFY(text.contains(normalisedPdfText(QStringLiteral("نور"))));
        // Checks only "82", which "82.5" also contains, so the check holds whether the overview
        // rounds the score or not.
        QVERIFY(text.contains(QStringLiteral("82")));
    }

    // --class keeps the class overview and the attempts to the class's trainees.
    void writesOneClass()
    {
        // The same class name made in initTestCase, which holds only the first trainee.
        const QString className = QStringLiteral("الصف الخامس");
        Run run = raqim({ QStringLiteral("--report-pdf"), QStringLiteral("fifth.pdf"),
            QStringLiteral("--class"), className });
        QVERIFY2(run.status == 0, qPrintable(run.err));
        const QString text = pdfText(m_program.filePath(QStringLiteral("fifth.pdf")));
        QVERIFY2(text.contains(normalisedPdfText(QStringLiteral("نور"))), qPrintable(text));
        QVERIFY2(!text.contains(normalisedPdfText(QStringLiteral("سليم"))), qPrintable(text));

        // The CSV export takes the same --class filter. A row starting with the first trainee's
        // name and "lesson" is that trainee's lesson attempt, and the second trainee must not
        // appear at all.
        run = raqim({ QStringLiteral("--export-csv"), QStringLiteral("fifth.csv"),
            QStringLiteral("--class"), className });
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QFile csv(m_program.filePath(QStringLiteral("fifth.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QString rows = QString::fromUtf8(csv.readAll());
        QVERIFY2(rows.contains(QStringLiteral("نور,lesson")), qPrintable(rows));
        QVERIFY2(!rows.contains(QStringLiteral("سليم")), qPrintable(rows));
    }

    // Each row gives the arguments, the expected exit status (1 for a refused request, 2 when
    // --certificate-pdf lacks --trainee) and a text the standard error must contain.
    void refusesWithItsReasonAndKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reason");
        QTest::newRow("certificate not earned")
            << QStringList { QStringLiteral("--certificate-pdf"), QStringLiteral("kept.pdf"),
                   QStringLiteral("--trainee"), QStringLiteral("نور") }
            << 1 << QStringLiteral("passed 1 of the 14 pass tests");
        QTest::newRow("no such trainee") << QStringList { QStringLiteral("--report-pdf"),
            QStringLiteral("kept.pdf"), QStringLiteral("--trainee"), QStringLiteral("Omar") }
                                         << 1 << QStringLiteral("no trainee named Omar");
        QTest::newRow("certificate with no trainee named")
            << QStringList { QStringLiteral("--certificate-pdf"), QStringLiteral("kept.pdf") } << 2
            << QStringLiteral("--trainee NAME");
        // addRow puts the option into the row name, giving one row each for the report and the
        // export, both naming a class never made.
        for (const QString &option :
            { QStringLiteral("--report-pdf"), QStringLiteral("--export-csv") })
            QTest::addRow("%s of no such class", qPrintable(option)) << QStringList { option,
                QStringLiteral("kept.pdf"), QStringLiteral("--class"),
                QStringLiteral("السابع") } << 1 << QStringLiteral("no class named السابع");
    }

    // The output file is filled with known bytes before each row. After the refused run those
    // bytes must be unchanged, so the program must decide to refuse before it truncates or
    // replaces the file.
    void refusesWithItsReasonAndKeepsTheEarlierFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, reason);
        // Opening WriteOnly truncates, so every row starts from the same content whatever an
        // earlier row left.
        QFile earlier(m_program.filePath(QStringLiteral("kept.pdf")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QVERIFY(earlier.write("the earlier printout") > 0);
        earlier.close();
        const Run run = raqim(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("the earlier printout"));
    }
};

// Runs with a QCoreApplication, so nothing here needs a GUI.
QTEST_GUILESS_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
