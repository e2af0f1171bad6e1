// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressscreen.h"

#include "appstate.h"
#include "arabickeyboardfilter.h"
#include "attemptkeeper.h"
#include "attemptschartmodule.h"
#include "bidi.h"
#include "certificateprintout.h"
#include "confusionlist.h"
#include "imagehotspot.h"
#include "keyerrorrates.h"
#include "keyheatmap.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "pageframe.h"
#include "printchoices.h"
#include "programsettings.h"
#include "recordsaccess.h"
#include "stage.h"
#include "teachergate.h"
#include "theme.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "traineereportprintout.h"
#include "twips.h"
#include "weakkeypractice.h"

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>

const QString ProgressScreen::Title = QStringLiteral("تقدمي");
const QString ProgressScreen::OtherTraineeTitle = QStringLiteral("تقدّم المتدرّب");
const QString ProgressScreen::NoAttemptsCaption
    = QStringLiteral("لم تُحفظ أي محاولة بعد: أنهِ درسًا أو اختبارًا لترى تقدّمك هنا");
const QString ProgressScreen::VisitorCaption
    = QStringLiteral("لا تُحفظ محاولات الزوار: ادخل باسمك لتُحفظ محاولاتك وترى تقدّمك هنا");
const QString ProgressScreen::PracticeCaption = WeakKeyPractice::caption();
const QString ProgressScreen::CertificateCaption = QStringLiteral("شهادة");
const QString ProgressScreen::ResetPinCaption = QStringLiteral("رقم سري جديد");
// %1 takes the trainee's name, passed through Bidi::isolated before it is put into the sentence.
const QString ProgressScreen::ResetPinQuestion
    = QStringLiteral("هل تريد إلغاء الرقم السري للمتدرّب %1؟ سيختار رقمًا جديدًا عند دخوله التالي.");
const QString ProgressScreen::ResetPinDone
    = QStringLiteral("أُلغي الرقم السري للمتدرّب %1، وسيختار رقمًا جديدًا عند دخوله التالي.");

namespace {

// When set, practiseWeakKeys uses this seed instead of a random one, so the same statistics give
// the same practice lines; it is shared by every ProgressScreen.
std::optional<quint32> practiceSeed;

} // namespace

ProgressScreen::ProgressScreen(Stage &stage, const ScreenRequest &request)
    : Screen(stage, ScreenId::Progress, QStringLiteral(":/assets/progress.svg"))
    , m_trainee(request.trainee)
{
    // In the title plate, right of its chart sign.
    m_title = new QLabel(Title, this);
    m_title->setObjectName(QStringLiteral("LblTitle"));
    m_title->setGeometry(462, 16, 276, 48);
    QFont titleFont(Theme::MudirMT);
    titleFont.setPixelSize(26);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(Theme::captionStyle(Qt::white));
    // Set before load knows the trainee's records; load calls showTitle again.
    showTitle();

    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("LblTrainee"));
    m_name->setGeometry(twipsRect(420, 240, 5250, 720));
    m_name->setFont(Theme::font(Theme::ArabicTransparent, 12, true));
    m_name->setLayoutDirection(Qt::RightToLeft);
    m_name->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_name->setWordWrap(true);
    m_name->setStyleSheet(Theme::captionStyle());

    // create may return null; every later use of m_chart checks it, and the no-attempts caption
    // still works without a chart.
    m_chart = AttemptsChartModule::create(this);
    if (m_chart)
        m_chart->widget()->setGeometry(twipsRect(330, 1260, 11340, 3210));
    m_noAttempts = new QLabel(NoAttemptsCaption, this);
    m_noAttempts->setObjectName(QStringLiteral("LblNoAttempts"));
    // Lies over the chart's area; load shows it only when there are no attempts to plot.
    m_noAttempts->setGeometry(twipsRect(600, 2250, 10800, 900));
    m_noAttempts->setFont(Theme::font(Theme::ArabicTransparent, 13, true));
    m_noAttempts->setLayoutDirection(Qt::RightToLeft);
    m_noAttempts->setAlignment(Qt::AlignCenter);
    m_noAttempts->setWordWrap(true);
    m_noAttempts->setStyleSheet(Theme::captionStyle(Theme::QuietInk));

    // The panels' headings, at their top right.
    const auto heading = [this](const QString &name, const QString &text, const QRect &place) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        QFont font(Theme::MudirMT);
        font.setPixelSize(14);
        font.setBold(true);
        label->setFont(font);
        label->setLayoutDirection(Qt::RightToLeft);
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        label->setStyleSheet(Theme::captionStyle());
        label->setAccessibleName(text);
    };
    heading(
        QStringLiteral("LblKeysHeading"), KeyHeatMap::Heading, twipsRect(4500, 4740, 3480, 390));
    heading(QStringLiteral("LblConfusionsHeading"), ConfusionList::Heading,
        twipsRect(8490, 4740, 3030, 390));

    m_heatMap = new KeyHeatMap(this);
    m_heatMap->setGeometry(twipsRect(240, 4770, 7980, 2940));

    m_confusions = new ConfusionList(this);
    m_confusions->setGeometry(twipsRect(8490, 5130, 3150, 2580));

    m_practice = Theme::makeButton(Theme::ButtonLook::Light, QStringLiteral("cmdPractice"),
        PracticeCaption, Theme::font(Theme::ArabicTransparent, 12, true),
        twipsRect(8340, 7935, 3420, 465), this);
    m_practice->setCursor(stage.handCursor());

    // Between the exit and the practice: the report printed, saved as PDF, and the certificate.
    const auto lightButton = [this, &stage](const QString &name, const QString &caption, int left) {
        QPushButton *button = Theme::makeButton(Theme::ButtonLook::Light, name, caption,
            Theme::font(Theme::ArabicTransparent, 12, true), twipsRect(left, 7935, 1665, 465),
            this);
        button->setAccessibleName(caption);
        button->setCursor(stage.handCursor());
        return button;
    };
    // The three buttons are each 1665 twips wide with 165 between them: 6525 − 4695 = 1830 = 1665
    // + 165.
    m_print = lightButton(QStringLiteral("cmdPrint"), PrintChoices::PrintCaption, 6525);
    m_savePdf = lightButton(QStringLiteral("cmdSavePdf"), PrintChoices::SavePdfCaption, 4695);
    m_certificate = lightButton(QStringLiteral("cmdCertificate"), CertificateCaption, 2865);
    // The dialogs PrintChoices asks through are held in members and passed on each print or save
    // instead of being called directly.
    m_askSavePath = PrintChoices::askSavePath;
    m_askPrinter = PrintChoices::askPrinter;

    // Beside the trainee's name, for the teacher alone: a forgotten PIN.
    m_resetPin
        = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("cmdResetPin"), ResetPinCaption,
            Theme::font(Theme::ArabicTransparent, 11, true), QRect(26, 24, 120, 32), this);
    m_resetPin->setAccessibleName(ResetPinCaption);
    m_resetPin->setCursor(stage.handCursor());
    // Hidden until load finds a trainee in the records, PINs in use and the teacher signed in.
    m_resetPin->hide();

    m_exit = new ImageHotspot(QStringLiteral("ImgExitClick"), twipsRect(240, 7935, 2475, 465),
        QStringLiteral("خروج"), this);
    m_exit->setCursor(stage.handCursor());

    // Each button's click leads to one slot; the exit also becomes the screen's exit through
    // setExit.
    connect(m_practice, &QPushButton::clicked, this, &ProgressScreen::practiseWeakKeys);
    connect(m_print, &QPushButton::clicked, this, &ProgressScreen::print);
    connect(m_savePdf, &QPushButton::clicked, this, &ProgressScreen::saveAsPdf);
    connect(m_certificate, &QPushButton::clicked, this, &ProgressScreen::saveCertificate);
    connect(m_resetPin, &QPushButton::clicked, this, &ProgressScreen::resetPin);
    connect(m_exit, &QAbstractButton::clicked, this, &ProgressScreen::leave);
    setExit(m_exit);
}

// Passing no seed returns practiseWeakKeys to a fresh random seed on each press.
void ProgressScreen::setPracticeSeed(std::optional<quint32> seed)
{
    practiceSeed = seed;
}

// Cursors are applied again and the records read anew each time the screen comes up, so attempts
// kept since it was built are shown.
void ProgressScreen::activate()
{
    stage().applyHandCursor(m_exit);
    stage().applyHandCursor(m_practice);
    for (QPushButton *button : { m_print, m_savePdf, m_certificate, m_resetPin })
        stage().applyHandCursor(button);
    load();
}

void ProgressScreen::showTitle()
{
    // The pupil's own progress is "mine"; a teacher looking at another's is told whose. The
    // screen is announced by it too.
    const bool own = !AttemptKeeper::keepsAttempts() || showsTraineeSignedIn();
    const QString title = own ? Title : OtherTraineeTitle;
    m_title->setText(title);
    m_title->setAccessibleName(title);
    setAccessibleName(title);
}

bool ProgressScreen::showsTraineeSignedIn() const
{
    // Names compare by matchKey, not as typed, and only while attempts are kept.
    return AttemptKeeper::keepsAttempts()
        && TraineeName::matchKey(m_trainee) == TraineeName::matchKey(appState().traineeName);
}

void ProgressScreen::load()
{
    // report stays empty unless the read below finds the trainee; an empty report is what later
    // marks a trainee as not found.
    TraineeReport report;
    // The hub shows whoever is signed in, a visitor too, whose attempts are never kept.
    const bool visitor
        = TraineeName::matchKey(m_trainee) == TraineeName::matchKey(appState().traineeName)
        && !AttemptKeeper::keepsAttempts();

    // Nothing is made on the way: without a trainee file there is no history to show.
    // Another trainee's history is the teacher's to read, as the teacher's role on a server.
    const bool own = TeacherGate::isOwn(m_trainee);
    // The signed-in trainee's own file is read where the records are kept, another's where the
    // teacher reads them.
    TraineeDatabase trainees(own ? RecordsAccess::location() : TeacherGate::readingLocation());
    // Reading needs an existing file, a non-blank name, no visitor, and either the trainee's own
    // records or the teacher's gate open; otherwise the screen shows no attempts.
    if (trainees.exists() && !TraineeName::isBlank(m_trainee) && !visitor
        && (own || TeacherGate::isOpen())) {
        RecordsAccess access(trainees);
        TraineeReport read;
        TraineeDatabase::Lookup lookup = TraineeDatabase::Lookup::NotFound;
        // The step counts as failed only on a failed lookup: a trainee not found is a success that
        // leaves the report empty, and lookup stays NotFound if the table does not open.
        const RecordsAccess::Outcome outcome = access.run([&] {
            return trainees.openTraineeTable()
                && (lookup = TraineeReport::read(
                        trainees, m_trainee, AttemptsChart::ShownAttempts, &read))
                != TraineeDatabase::Lookup::Failed;
        });
        // A failure is told through the database's own message; a given-up access stays silent.
        if (outcome == RecordsAccess::Outcome::Failed)
            MessageBox::tell({ trainees.failureMessage() });
        if (outcome == RecordsAccess::Outcome::Done && lookup == TraineeDatabase::Lookup::Found)
            report = read;
    }
    // m_report.trainee stays empty unless the trainee was found, which the buttons below test.
    m_report = report;
    const AttemptHistory::Summary &summary = report.history;
    m_attempts = summary.latest;
    m_keys = summary.keys;

    // With no attempts there is no count line at all; otherwise a second line carries the count.
    const QString count = summary.count == 0
        ? QString()
        : QStringLiteral("\nالمحاولات المحفوظة: %1").arg(summary.count);
    // A visitor gets only the word visitor; everyone else the name, then the count line when there
    // is one.
    m_name->setText(visitor ? QStringLiteral("زائر")
                            : QStringLiteral("المتدرّب: ")
                + Bidi::isolated(TraineeName::trimmed(m_trainee)) + count);
    m_name->setAccessibleName(m_name->text());
    showTitle();
    m_noAttempts->setText(visitor ? VisitorCaption : NoAttemptsCaption);
    m_noAttempts->setAccessibleName(m_noAttempts->text());

    if (m_chart) {
        m_chart->setAttempts(AttemptsChartModule::points(m_attempts));
        // The chart shows only when there are attempts, the no-attempts caption only when there
        // are none.
        m_chart->widget()->setVisible(!m_attempts.isEmpty());
    }
    m_noAttempts->setVisible(m_attempts.isEmpty());
    // The heat map and the confusion list are filled from the same key statistics, empty ones when
    // nothing was read.
    m_heatMap->setRates(KeyErrorRates(m_keys));
    m_confusions->setStatistics(m_keys);
    // Practice builds on the signed-in trainee's own statistics, so it is offered only for them.
    m_practice->setVisible(showsTraineeSignedIn());
    // A trainee the records hold has a report, and a certificate once every test is passed.
    const bool found = !m_report.trainee.isEmpty();
    m_print->setVisible(found);
    m_savePdf->setVisible(found);
    // The certificate also needs the report to satisfy CertificatePrintout::earnedBy.
    m_certificate->setVisible(found && CertificatePrintout::earnedBy(m_report));
    // PINs are asked for where the lab turned them on, and on a server by any PC.
    const bool pins = stage().settings().pupilPins() || RecordsAccess::location().isServer();
    // Resetting a PIN needs a found trainee, PINs in use and a signed-in teacher.
    m_resetPin->setVisible(found && pins && TeacherGate::teacherSignedIn());
    // The name gives the button its place.
    m_name->setGeometry(twipsRect(
        m_resetPin->isVisible() ? 2340 : 420, 240, m_resetPin->isVisible() ? 3330 : 5250, 720));
}

void ProgressScreen::resetPin()
{
    // The name comes from the report read; the checks repeat here since the teacher may have
    // signed out, and the question must be answered yes before anything is written.
    const QString trainee = m_report.trainee;
    if (trainee.isEmpty() || !TeacherGate::teacherSignedIn()
        || !MessageBox::ask({ ResetPinQuestion.arg(Bidi::isolated(trainee)) }))
        return;
    // The reset always goes to the location the teacher reads the records from.
    TraineeDatabase trainees(TeacherGate::readingLocation());
    RecordsAccess access(trainees);
    // Done confirms, Failed shows the database's own message, GivenUp ends without a word.
    switch (access.run([&] { return trainees.openTraineeTable() && trainees.resetPin(trainee); })) {
    case RecordsAccess::Outcome::Done:
        MessageBox::tell({ ResetPinDone.arg(Bidi::isolated(trainee)) });
        return;
    case RecordsAccess::Outcome::Failed:
        MessageBox::tell({ trainees.failureMessage() });
        return;
    case RecordsAccess::Outcome::GivenUp:
        return;
    }
}

void ProgressScreen::print()
{
    // Without a found trainee, or when TeacherGate::admitFor refuses, nothing is printed.
    if (m_report.trainee.isEmpty() || !TeacherGate::admitFor(m_report.trainee))
        return;
    TraineeReportPrintout printout(m_report);
    // tell stays silent when the print returns an empty message.
    tell(PrintChoices::print(printout, RecordsAccess::pageFrame(), this, m_askPrinter));
}

void ProgressScreen::saveAsPdf()
{
    if (m_report.trainee.isEmpty() || !TeacherGate::admitFor(m_report.trainee))
        return;
    TraineeReportPrintout printout(m_report);
    savePdf(printout, PrintChoices::fileName(QStringLiteral("تقرير"), m_report.trainee));
}

void ProgressScreen::saveCertificate()
{
    if (m_report.trainee.isEmpty() || !TeacherGate::admitFor(m_report.trainee))
        return;
    // The check repeats although the button shows only when earned, and explains the refusal if
    // the report falls short.
    if (!CertificatePrintout::earnedBy(m_report)) {
        MessageBox::tell({ CertificatePrintout::refusalFor(m_report) });
        return;
    }
    // The certificate is dated the day it is saved.
    CertificatePrintout printout(m_report, QDate::currentDate());
    savePdf(printout, PrintChoices::fileName(QStringLiteral("شهادة"), m_report.trainee));
}

void ProgressScreen::savePdf(PrintedDocument &document, const QString &suggested)
{
    // Report and certificate share this path: the page frame of the records and the save-path
    // dialog held in m_askSavePath.
    tell(PrintChoices::savePdf(
        document, RecordsAccess::pageFrame(), this, suggested, m_askSavePath));
}

void ProgressScreen::tell(const QString &message)
{
    // An empty message is shown as nothing at all.
    if (!message.isEmpty())
        MessageBox::tell({ message });
}

void ProgressScreen::practiseWeakKeys()
{
    const AppState &state = appState();
    // The lessons the trainee may open now, as the hub counts them.
    const int opened = LessonCatalogue::progress().hubLevel(state.unlockedLevel, false);
    QStringList sentences;
    // At least lesson 1 is gathered: opened 0 still reads lesson 1, opened 3 reads lessons 1 to 3.
    for (int lesson = 1; lesson <= std::max(1, opened); ++lesson)
        sentences << LessonCatalogue::sentences(lesson);
    // A seed set through setPracticeSeed makes the lines repeatable; otherwise each press draws a
    // fresh seed.
    const quint32 seed = practiceSeed ? *practiceSeed : QRandomGenerator::global()->generate();
    // Words are made distinct across the lessons and then chosen with m_keys, the same statistics
    // the heat map shows.
    const QStringList lines
        = WeakKeyPractice::lines(WeakKeyPractice::distinctWords(sentences), m_keys, seed);
    // With no lines to offer, the button does nothing.
    if (lines.isEmpty())
        return;
    // The lesson screen takes this one's place, given the practice lines to type.
    stage().open(ScreenId::Lesson, Stage::Opening::Instead, ScreenRequest::practice(lines));
}

void ProgressScreen::leave()
{
    // Back to the screen that opened this one, the hub or the report; the hub when there is none.
    stage().close(this);
    // close runs first, so current tells whether any screen remains beneath this one.
    if (!stage().current())
        stage().open(ScreenId::Hub, Stage::Opening::Instead);
}
