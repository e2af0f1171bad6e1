// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptschartmodule.h"
#include "captioncut.h"
#include "certificateprintout.h"
#include "checks.h"
#include "filesizelimit.h"
#include "fontsubstitutions.h"
#include "lessoncatalogue.h"
#include "lessondescriptions.h"
#include "pageframe.h"
#include "pdffile.h"
#include "pdftext.h"
#include "printchoices.h"
#include "printedtable.h"
#include "printedtext.h"
#include "progresschart.h"
#include "tableprintout.h"
#include "traineedatabase.h"
#include "traineepdf.h"
#include "traineereportprintout.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <sys/stat.h>

namespace {

// The report test hands this name to the writer with a space on each side, yet still looks for it
// unpadded in the PDF's text.
const QString Trainee = QStringLiteral("سارة الحربي");

// Builds one pass-test attempt for item "1" with fixed counts (120 seconds, 240 letters, 6 errors,
// target 100); only the net speed varies. Its confusions (ش typed three times for ك, ه twice for
// ة) are what the report's second page must list as "ش بدل ك" and "ه بدل ة".
Attempt passTest(int net)
{
    Attempt attempt;
    attempt.kind = Attempt::Kind::PassTest;
    attempt.item = QStringLiteral("1");
    attempt.startedAt = QDateTime(QDate(2026, 11, 2), QTime(9, 0), Qt::UTC);
    attempt.seconds = 120;
    attempt.typedLetters = 240;
    attempt.errors = 6;
    attempt.netLettersPerMinute = net;
    attempt.targetSpeed = 100;
    attempt.keys.countRight(QChar(u'ك'), 40);
    attempt.keys.countWrong(QChar(u'ك'), QChar(u'ش'), 3);
    attempt.keys.countWrong(QChar(u'ة'), QChar(u'ه'), 2);
    return attempt;
}

// Reads a whole file, giving an empty array when it cannot be opened, so a missing file compares
// unequal to any expected contents instead of stopping the test.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The printouts written as PDF and read back as text.
class TestPrinting : public QObject
{
    Q_OBJECT
private:
    // One temporary folder for the whole run that receives every printout; initTestCase checks it
    // is valid. Tests that reuse a file name overwrite the earlier printout, which is why the
    // certificate test removes its file first.
    QTemporaryDir m_out;

    // The trainee's records in a folder of the test's own: lesson n's score at scores[n - 1], a
    // NaN for a test never taken; each pass test's attempt kept with it, one letter a minute
    // faster than the one before.
    bool recordScores(const QString &folder, const QVector<double> &scores)
    {
        // The folder arrives with a trailing slash, while TraineePdf::write is later given
        // RecordsLocation::inFolder on the same path without one.
        TraineeDatabase trainees(folder);
        CHECK_VERIFY(trainees.openTraineeTable());
        CHECK_VERIFY(trainees.addTrainee(Trainee));
        for (int lesson = 1; lesson <= scores.size(); ++lesson) {
            // A NaN skips the lesson, so its score stays null. Lessons past the end of the vector
            // are never recorded either: { 95.5, 72.33, 40 } leaves lesson 4 onward untaken, which
            // the report prints as "لم يُختبر بعد".
            if (std::isnan(scores.at(lesson - 1)))
                continue;
            // The net speed is 80 + lesson, so each lesson's attempt is one letter a minute faster
            // than the one before. Lesson 14 gives 94, the speed the certificate must show as the
            // best.
            const Attempt attempt = passTest(80 + lesson);
            CHECK_VERIFY(trainees.recordTestScore(
                Trainee, lesson, scores.at(lesson - 1), LessonCatalogue::progress(), &attempt));
        }
        return true;
    }

    QString output(const QString &name) const { return m_out.filePath(name); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_out.isValid());
        // Both set-ups run once, before any printout is written. The chart module is handed a
        // factory that makes a ProgressChart under the parent it is given.
        FontSubstitutions::install();
        AttemptsChartModule::useLinkedIn(
            [](QWidget *parent) -> AttemptsChart * { return new ProgressChart(parent); });
    }

    void theReportReadsBackInLogicalOrder()
    {
        QTemporaryDir records;
        // Three scores: the first two pass and 40 falls short. Lesson 4 and later are left
        // untaken, and the row list below expects exactly that.
        QVERIFY(recordScores(records.path() + QLatin1Char('/'), { 95.5, 72.33, 40 }));
        const QString path = output(QStringLiteral("report.pdf"));
        const PdfFile::Result result = TraineePdf::write(RecordsLocation::inFolder(records.path()),
            QStringLiteral(" سارة الحربي "), path, TraineePdf::Kind::Report, QDate(2026, 12, 13));
        QVERIFY2(result.done, qPrintable(result.englishMessage));
        // Two pages: the lesson rows with their verdicts on the first, and the keys' map and
        // confusions on the second.
        QCOMPARE(pdfPageCount(path), 2);

        const QString text = pdfText(path);
        QVERIFY2(text.contains(normalisedPdfText(Trainee)), qPrintable(text));
        QVERIFY(text.contains(normalisedPdfText(PageFrame::ProgramName)));
        QVERIFY(text.contains(QStringLiteral("13/12/2026")));
        QVERIFY(text.contains(normalisedPdfText(PageFrame::PageNumber.arg(2).arg(2))));
        // Each lesson's row in its place: its title, its score as the report screen writes it
        // (read left to right) and its verdict, the rows from the first lesson down.
        const QStringList rows = { LessonDescriptions::title(1) + QStringLiteral(" 95.5 % ناجح"),
            LessonDescriptions::title(2) + QStringLiteral(" 72.33 % ناجح"),
            LessonDescriptions::title(3) + QStringLiteral(" 40 % لم ينجح بعد"),
            LessonDescriptions::title(4) + QStringLiteral(" لم يُختبر بعد") };
        // Each search starts just past the previous match, so the rows must appear in this order.
        // For example, row 2's text is looked for only after the end of row 1's.
        qsizetype from = 0;
        for (const QString &row : rows) {
            const QString expected = normalisedPdfText(row);
            const qsizetype at = text.indexOf(expected, from);
            QVERIFY2(at >= 0, qPrintable(row + QStringLiteral("\n---\n") + text));
            from = at + expected.size();
        }
        // The second page: the keys' map and the confusions, as the progress screen lists them.
        const QString second = pdfText(path, 2, 2);
        QVERIFY2(second.contains(normalisedPdfText(QStringLiteral("ش بدل ك"))), qPrintable(second));
        QVERIFY(second.contains(normalisedPdfText(QStringLiteral("ه بدل ة"))));
    }

    void theCertificateIsForWhoeverPassedEveryTest_data()
    {
        QTest::addColumn<QVector<double>>("scores");
        QTest::addColumn<int>("passed");
        const int all = LessonCatalogue::LessonCount;
        // No scores at all: no test passed, so the certificate is refused with 0 of 14.
        QTest::newRow("no test taken") << QVector<double> {} << 0;
        QVector<double> short_(all, 85);
        // 0.01 under PassingScore on the last lesson fails it and leaves all - 1 passed. The last
        // row shows that a score exactly at PassingScore counts as passed.
        short_.last() = LessonProgress::PassingScore - 0.01;
        QTest::newRow("the last test just short of the mark") << short_ << all - 1;
        QVector<double> missing(all, 85);
        // Index 6 is lesson 7. The NaN leaves it untaken, which also counts as not passed.
        missing[6] = std::nan("");
        QTest::newRow("one test never taken") << missing << all - 1;
        QTest::newRow("every test at the mark")
            << QVector<double>(all, LessonProgress::PassingScore) << all;
    }

    void theCertificateIsForWhoeverPassedEveryTest()
    {
        QFETCH(QVector<double>, scores);
        QFETCH(int, passed);
        QTemporaryDir records;
        QVERIFY(recordScores(records.path() + QLatin1Char('/'), scores));
        const QString path = output(QStringLiteral("certificate.pdf"));
        // Removing the previous row's certificate means the exists check below proves that this
        // row wrote no file.
        QFile::remove(path);
        const PdfFile::Result result = TraineePdf::write(RecordsLocation::inFolder(records.path()),
            Trainee, path, TraineePdf::Kind::Certificate, QDate(2026, 12, 13));
        // A refusal names how many of the 14 tests were passed, in both the Arabic and the English
        // message, and leaves no file behind.
        if (passed < LessonCatalogue::LessonCount) {
            QVERIFY(!result.done);
            QVERIFY2(result.message.contains(QStringLiteral("إلا في %1 من 14").arg(passed)),
                qPrintable(result.message));
            QVERIFY(
                result.englishMessage.contains(QStringLiteral("passed %1 of the 14").arg(passed)));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY2(result.done, qPrintable(result.englishMessage));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(normalisedPdfText(CertificatePrintout::Title)), qPrintable(text));
        QVERIFY(text.contains(normalisedPdfText(Trainee)));
        QVERIFY(text.contains(QStringLiteral("13/12/2026")));
        // The best of the pass tests' speeds: the last lesson's, 80 + 14.
        QVERIFY(text.contains(
            normalisedPdfText(QStringLiteral("السرعة الصافية المحققة: 94 حرفًا في الدقيقة"))));
    }

    void aFailedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("reason");
        // FileSizeLimit caps the process at 4096 bytes, which the report outgrows, so the write
        // fails with the system's "File too large". The second row needs no cap: its subfolder
        // does not exist, and a limit of 0 means no cap is set.
        QTest::newRow("disk full")
            << QStringLiteral("report.pdf") << 4096 << QStringLiteral("File too large");
        QTest::newRow("no such folder") << QStringLiteral("gone/report.pdf") << 0
                                        << QStringLiteral("No such file or directory");
    }

    void aFailedWriteKeepsTheEarlierFile()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QFETCH(QString, reason);
        QTemporaryDir records;
        QVERIFY(recordScores(records.path() + QLatin1Char('/'), { 95.5 }));
        QTemporaryDir out;
        const QString path = out.filePath(name);
        QFile earlier(path);
        // The open fails in the "no such folder" row, so only the disk-full row has an earlier
        // file to protect.
        if (earlier.open(QIODevice::WriteOnly)) {
            QVERIFY(earlier.write("last week's report") > 0);
            earlier.close();
        }

        PdfFile::Result result;
        {
            // The optional lives only inside this block, so the FileSizeLimit is destroyed right
            // after the write and before the checks read any file.
            std::optional<FileSizeLimit> cut;
            if (limit > 0) {
                cut.emplace(rlim_t(limit));
                QVERIFY(cut->isSet());
            }
            result = TraineePdf::write(
                RecordsLocation::inFolder(records.path()), Trainee, path, TraineePdf::Kind::Report);
        }
        QVERIFY(!result.done);
        QVERIFY2(result.englishMessage.contains(reason), qPrintable(result.englishMessage));
        QVERIFY(result.englishMessage.contains(QStringLiteral("report.pdf")));
        QVERIFY(result.message.contains(QStringLiteral("report.pdf")));
        if (limit > 0) {
            // The earlier file keeps its old bytes. The listing includes hidden files, so no
            // leftover file beside report.pdf may remain.
            QCOMPARE(contents(path), QByteArray("last week's report"));
            QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                QStringList { QStringLiteral("report.pdf") });
        } else {
            QVERIFY(!QFile::exists(path));
        }
    }

    void aNewPrintoutIsItsMakersAloneAReplacedOneKeepsItsMode()
    {
        // With umask 022 a newly created file would normally be readable by group and others. The
        // fresh printout must still end up with no group or other bits, while the replaced one
        // keeps the 0644 it was given. The old umask is restored afterwards.
        const mode_t before = ::umask(022);
        QTemporaryDir records;
        QVERIFY(recordScores(records.path() + QLatin1Char('/'), { 95.5 }));
        const QString fresh = output(QStringLiteral("private.pdf"));
        const QString shared = output(QStringLiteral("shared.pdf"));
        QFile earlier(shared);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.close();
        QVERIFY(earlier.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        for (const QString &path : { fresh, shared }) {
            const PdfFile::Result result = TraineePdf::write(
                RecordsLocation::inFolder(records.path()), Trainee, path, TraineePdf::Kind::Report);
            QVERIFY2(result.done, qPrintable(result.englishMessage));
        }
        ::umask(before);
        // The mask keeps only group and other read/write bits, so owner bits do not affect the
        // comparisons.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
            | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QCOMPARE(QFileInfo(fresh).permissions() & others, QFileDevice::Permissions());
        QCOMPARE(QFileInfo(shared).permissions() & others,
            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }

    void aLongTableRepeatsItsHeaderOnEveryPage()
    {
        const QStringList titles
            = { QStringLiteral("المتدرّب"), QStringLiteral("الدرس"), QStringLiteral("الملاحظة") };
        QVector<QStringList> rows;
        QVector<QVector<QColor>> colours;
        // 120 rows are enough for at least three pages. Row 7 carries a note long enough to wrap,
        // and every third row's lesson cell is tinted.
        for (int row = 1; row <= 120; ++row) {
            rows.append({ QStringLiteral("رقم %1 في الصف").arg(row), QString::number(row % 14 + 1),
                row == 7 ? QStringLiteral("ملاحظة طويلة تلتف على أكثر من سطر واحد في عمودها لأن "
                                          "المعلم كتب فيها كل ما رآه من تقدم المتدرب")
                         : QString() });
            colours.append({ QColor(), row % 3 ? QColor() : QColor(0xC8, 0xF0, 0xC8), QColor() });
        }
        TablePrintout printout(QStringLiteral("الصف كله"), PrintedTable(titles, rows, colours));
        const QString path = output(QStringLiteral("table.pdf"));
        const PdfFile::Result result
            = PdfFile::write(printout, PageFrame(QString(), QDate(2026, 12, 13)), path);
        QVERIFY2(result.done, qPrintable(result.englishMessage));
        const int pages = pdfPageCount(path);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

        // next moves forward while a page contains the next row's first cell, so each page must
        // carry on where the one before stopped. A row missing between pages halts the count, and
        // seen falls short of 120.
        qsizetype seen = 0;
        int next = 1;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdfText(path, page, page);
            for (const QString &title : titles) {
                QVERIFY2(text.contains(normalisedPdfText(title)),
                    qPrintable(QStringLiteral("page %1").arg(page)));
            }
            // The rows in order, none lost between pages.
            while (
                next <= rows.size() && text.contains(normalisedPdfText(rows.at(next - 1).first())))
                ++next;
            seen = next - 1;
        }
        QCOMPARE(seen, rows.size());
        // The tail of row 7's long note must appear, which shows its wrapped lines were all
        // printed.
        QVERIFY(
            pdfText(path).contains(normalisedPdfText(QStringLiteral("كل ما رآه من تقدم المتدرب"))));
    }

    // A title or a cell wraps between words, never inside one: the class's table across A4,
    // with short and with long cells, a table of a few wide columns. (On a page too narrow for
    // every word, a cell's long word breaks; the titles' words are kept whole first.)
    void aTableWrapsBetweenWords_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<qreal>("width");
        // 2 leading titles, 14 lesson columns and 5 trailing ones make 21 columns, laid out across
        // 1010 and then 1000 units. The third row is two columns in 240 units.
        QStringList classTitles = { QStringLiteral("المتدرّب"), QStringLiteral("الدرس") };
        QStringList classCells
            = { QStringLiteral("عبد الرحمن بن محمد الهاشمي"), QStringLiteral("14") };
        for (int lesson = 1; lesson <= 14; ++lesson) {
            classTitles << QString::number(lesson);
            classCells << QStringLiteral("100");
        }
        classTitles << QStringLiteral("السرعة") << QStringLiteral("الدقة")
                    << QStringLiteral("آخر المحاولات") << QStringLiteral("هذا الأسبوع")
                    << QStringLiteral("المفاتيح الأضعف");
        classCells << QStringLiteral("123") << QStringLiteral("98.5 %")
                   << QStringLiteral("من 100 إلى 125") << QStringLiteral("12")
                   << QStringLiteral("ش ة ه ض ظ");
        QTest::newRow("the class across A4") << classTitles << classCells << qreal(1010);
        QStringList longCells = classCells;
        longCells[0] = QStringLiteral("عبد الرحمن بن محمد بن عبد الله الهاشمي القرشي");
        longCells.last() = QStringLiteral("ش ة ه ض ظ ذ ث ق ف غ");
        QTest::newRow("the class across A4, long cells") << classTitles << longCells << qreal(1000);
        QTest::newRow("few wide columns")
            << QStringList { QStringLiteral("ملاحظة المعلم على ما رآه"), QStringLiteral("الدرس") }
            << QStringList { QStringLiteral("ملاحظة طويلة تلتف على أكثر من سطر واحد في عمودها لأن "
                                            "المعلم كتب فيها كل ما رآه من تقدم المتدرب"),
                   QStringLiteral("3") }
            << qreal(240);
    }

    void aTableWrapsBetweenWords()
    {
        QFETCH(QStringList, titles);
        QFETCH(QStringList, cells);
        QFETCH(qreal, width);
        // The image only serves as the painter's device, for font metrics. Its size just has to
        // exceed every layout width.
        QImage page(1200, 800, QImage::Format_RGB32);
        QPainter painter(&page);
        PrintedTable table(titles, { cells });
        table.layout(painter, width);
        // Every line except the last must end in a space, meaning each break fell between words.
        // Text that fits on one line passes at once.
        const auto wrapsAtSpaces = [&](const QString &text, int column) {
            const QStringList lines = PrintedText::lines(painter, table.textWidth(column), text);
            for (int line = 0; line + 1 < lines.size(); ++line) {
                if (!lines.at(line).back().isSpace())
                    return false;
            }
            return true;
        };
        for (int column = 0; column < titles.size(); ++column) {
            // Titles and cells are each measured with the size-13 font PrintedText gives them;
            // cells use the variant with the second argument false.
            painter.setFont(PrintedText::font(13));
            QVERIFY2(wrapsAtSpaces(titles.at(column), column), qPrintable(titles.at(column)));
            painter.setFont(PrintedText::font(13, false));
            QVERIFY2(wrapsAtSpaces(cells.at(column), column), qPrintable(cells.at(column)));
        }
    }

    // The print dialog's buttons show their captions whole, in Qt's Arabic as the program loads
    // it, and the file a printer to PDF writes reads left to right though its name begins with
    // an Arabic letter.
    void thePrintDialogKeepsCaptionsWholeAndTheFileLeftToRight()
    {
        // The Arabic Qt translation is installed only if it loads from Qt's translations folder.
        // Otherwise the dialog's own captions are checked as they are.
        QTranslator arabic;
        if (arabic.load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&arabic);
        QPrinter printer;
        printer.setOutputFileName(output(QStringLiteral("نظرة على الصف.pdf")));
        QPrintDialog dialog(&printer);
        PrintChoices::arrange(dialog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.layoutDirection(), Qt::RightToLeft);
        const QList<QDialogButtonBox *> boxes = dialog.findChildren<QDialogButtonBox *>();
        QVERIFY(!boxes.isEmpty());
        for (QDialogButtonBox *box : boxes) {
            for (QPushButton *button : box->findChildren<QPushButton *>()) {
                if (!button->isVisible())
                    continue;
                // An empty result means the caption fits; anything else is the part that was cut,
                // printed in the failure message.
                const QString cut = captionCut(*button);
                QVERIFY2(cut.isEmpty(), qPrintable(cut));
            }
        }
        auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(file);
        file->setText(QStringLiteral("نظرة على الصف.pdf"));
        // With the cursor at position 0, its rectangle in the left half shows the text runs from
        // the left, even though the name begins with an Arabic letter.
        file->setCursorPosition(0);
        QVERIFY(file->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x()
            < file->width() / 2);
    }

    // The columns' widths fill the page; cut, none goes below its widest word.
    void columnsShareThePage_data()
    {
        QTest::addColumn<QVector<qreal>>("natural");
        QTest::addColumn<QVector<qreal>>("least");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<QVector<qreal>>("widths");
        // Worked case: 150 spare units shared 100 : 50 give 200 and 100.
        QTest::newRow("room to spare, shared by width")
            << QVector<qreal> { 100, 50 } << QVector<qreal> { 50, 50 } << qreal(300)
            << QVector<qreal> { 200, 100 };
        // The cut is 450 - 250 = 200, spread over what each column has beyond its widest word
        // (200, 50, 0), so 160 and 40 come off.
        QTest::newRow("cut by what each has beyond its widest word") << QVector<qreal> { 300, 100,
            50 } << QVector<qreal> { 100, 50, 50 } << qreal(250) << QVector<qreal> { 140, 60, 50 };
        // The cut is 540 - 351 = 189 over the excesses 200, 10 and 0: 180 comes off the first
        // column and 9 off the second, giving 120, 181 and 50.
        QTest::newRow("a wide word keeps its width")
            << QVector<qreal> { 300, 190, 50 } << QVector<qreal> { 100, 180, 50 } << qreal(351)
            << QVector<qreal> { 120, 181, 50 };
        // The widest words (150 + 50) exceed the page's 100 themselves, so the columns scale in
        // that 3 : 1 proportion to 75 and 25.
        QTest::newRow("words wider than the page")
            << QVector<qreal> { 300, 300 } << QVector<qreal> { 150, 50 } << qreal(100)
            << QVector<qreal> { 75, 25 };
    }

    void columnsShareThePage()
    {
        QFETCH(QVector<qreal>, natural);
        QFETCH(QVector<qreal>, least);
        QFETCH(qreal, width);
        QFETCH(QVector<qreal>, widths);
        // Widths are compared within 0.01, since the proportional shares are fractions.
        const QVector<qreal> shared = PrintedTable::shared(natural, least, width);
        QCOMPARE(shared.size(), widths.size());
        for (int column = 0; column < widths.size(); ++column)
            QVERIFY2(std::abs(shared.at(column) - widths.at(column)) < 0.01,
                qPrintable(QStringLiteral("column %1: %2").arg(column).arg(shared.at(column))));
    }
};

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
