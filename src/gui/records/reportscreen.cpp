// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reportscreen.h"

#include "appstate.h"
#include "attemptexport.h"
#include "bidi.h"
#include "imagehotspot.h"
#include "lessondescriptions.h"
#include "messagebox.h"
#include "recordsaccess.h"
#include "savefiledialog.h"
#include "shrinktofitlabel.h"
#include "stage.h"
#include "teachergate.h"
#include "theme.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "traineenames.h"
#include "twips.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCursor>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringListModel>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>

const QString ReportScreen::Prompt
    = QStringLiteral("الرجاء إدخال اسم الطالب الذي تريد الاستعلام عنه");
const QColor ReportScreen::Yellow(255, 255, 0);
const QColor ReportScreen::Green(0, 255, 0);
const QString ReportScreen::ProgressCaption = QStringLiteral("تقدّم الطالب");
const QString ReportScreen::ExportCaption = QStringLiteral("تصدير المحاولات");
const QString ReportScreen::ClassCaption = QStringLiteral("نظرة على الصف");
const QString ReportScreen::NoGrade = QStringLiteral("لا نتيجة");
const QString ReportScreen::ExportedMessage
    = QStringLiteral("حُفظت محاولات المتدربين (%1) في الملف");
const QString ReportScreen::ExportingCaption = QStringLiteral("جارٍ تصدير محاولات المتدربين…");
const QString ReportScreen::CancelCaption = QStringLiteral("إلغاء");
const QString ReportScreen::TeacherSignInCaption = QStringLiteral("دخول المعلّم");
const QString ReportScreen::TeacherSignOutCaption = QStringLiteral("خروج المعلّم");

namespace {

constexpr std::array GradeTops { 1215, 1740, 2250, 2760, 3285, 3810, 4335, 4860, 5385, 5895, 6435,
    6960, 7470, 7965 };
static_assert(GradeTops.size() == LessonCatalogue::LessonCount, "one grade row per lesson");
// The grades reach the screen's right edge: "72.33 %" is a little wider in our face than the
// column it was laid out for.
constexpr int GradeLeft = 10920;
constexpr int GradeWidth = 12000 - GradeLeft;
// The widest grade there can be, and the frame it must stay inside.
const QString WidestGrade = QStringLiteral("88.88 %");
constexpr int GradeRoom = 66;

// The face of the report's fields, buttons and captions.
QFont fieldFont()
{
    return Theme::font(Theme::ArabicTransparent, 14.25, true);
}

QFont gradeFont()
{
    QFont font = fieldFont();
    while (font.pointSizeF() > 8 && QFontMetrics(font).horizontalAdvance(WidestGrade) > GradeRoom)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

QString askSavePath(QWidget *parent)
{
    return SaveFileDialog::ask(parent, ReportScreen::ExportCaption,
        QStringLiteral("raqim-attempts.csv"), QStringLiteral("CSV (*.csv)"), QStringLiteral("csv"));
}

} // namespace

ReportScreen::ReportScreen(Stage &stage)
    : Screen(stage, ScreenId::Report, QStringLiteral(":/assets/report.svg"))
{
    auto *prompt = new ShrinkToFitLabel(
        QStringLiteral("Label1"), twipsRect(3570, 1485, 4575, 330), fieldFont(), this);
    prompt->setLayoutDirection(Qt::RightToLeft);
    prompt->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    prompt->setStyleSheet(Theme::captionStyle());
    prompt->setCaption(Prompt);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TxtNameOfStudent"));
    m_name->setGeometry(twipsRect(1725, 1380, 1785, 495));
    m_name->setFont(fieldFont());
    m_name->setAccessibleName(Prompt);
    prompt->setBuddy(m_name);
    m_name->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_name->setStyleSheet(
        QStringLiteral("QLineEdit { background: white; color: black;"
                       " border: 1.5px solid %1; border-radius: 6px; padding: 0 4px; }")
            .arg(Theme::css(Theme::SoftFrame)));

    // The names in the records, offered as the teacher types any part of one.
    m_names = new QCompleter(new QStringListModel(this), this);
    m_names->setCaseSensitivity(Qt::CaseInsensitive);
    m_names->setFilterMode(Qt::MatchContains);
    m_names->setCompletionMode(QCompleter::PopupCompletion);
    m_names->popup()->setLayoutDirection(Qt::RightToLeft);
    m_names->popup()->setFont(fieldFont());
    m_names->popup()->setAccessibleName(Prompt);
    m_name->setCompleter(m_names);

    m_search = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("Command1"),
        QStringLiteral("بحث"), fieldFont(), twipsRect(405, 1440, 1215, 495), this);
    m_search->setCursor(stage.handCursor());

    for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson) {
        auto *grade = new QLabel(this);
        grade->setObjectName(QStringLiteral("LblGrade%1").arg(lesson));
        grade->setGeometry(twipsRect(GradeLeft, GradeTops[lesson - 1], GradeWidth, 330));
        grade->setFont(gradeFont());
        // "72.33 %" reads left to right whatever the screen's direction.
        grade->setLayoutDirection(Qt::LeftToRight);
        grade->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        m_grades[lesson - 1] = grade;
        setGrade(lesson, QString(), Yellow);
    }

    m_exit = new ImageHotspot(
        QStringLiteral("Image1"), twipsRect(270, 7905, 2445, 495), QStringLiteral("خروج"), this);
    m_exit->setCursor(stage.handCursor());

    // Beside the exit, under the panel: the progress of the trainee found, and the export.
    m_progress = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("cmdProgress"),
        ProgressCaption, fieldFont(), twipsRect(5640, 7920, 2565, 465), this);
    m_export = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("cmdExport"),
        ExportCaption, fieldFont(), twipsRect(2970, 7920, 2565, 465), this);
    for (QPushButton *button : { m_progress, m_export })
        button->setCursor(stage.handCursor());
    m_progress->setEnabled(false);
    m_askSavePath = askSavePath;

    // Beside the title, where the teacher starts: the whole class, and under it, where the
    // records have a teacher, the teacher's sign-in, then sign-out. The two stand as high as the
    // title's frame, clear of it and of the search panel below.
    m_class = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("cmdClass"), ClassCaption,
        fieldFont(), QRect(20, 10, 170, 31), this);
    m_class->setCursor(stage.handCursor());
    m_teacher = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("cmdTeacher"),
        TeacherSignInCaption, fieldFont(), QRect(20, 45, 170, 31), this);
    m_teacher->setCursor(stage.handCursor());
    m_teacher->hide();

    connect(m_progress, &QPushButton::clicked, this, &ReportScreen::openProgress);
    connect(m_export, &QPushButton::clicked, this, &ReportScreen::exportAttempts);
    connect(m_class, &QPushButton::clicked, this, &ReportScreen::openClassOverview);
    connect(m_teacher, &QPushButton::clicked, this, &ReportScreen::toggleTeacher);
    connect(m_search, &QPushButton::clicked, this, &ReportScreen::search);
    connect(m_name, &QLineEdit::returnPressed, this, &ReportScreen::search);
    // A name picked from the list is looked up at once.
    connect(m_names, qOverload<const QString &>(&QCompleter::activated), this,
        [this](const QString &name) {
            m_name->setText(name);
            search();
        });
    connect(m_exit, &QAbstractButton::clicked, this, &ReportScreen::leave);
    setExit(m_exit);
    setFocusProxy(m_name);
}

void ReportScreen::activate()
{
    showTeacherState();
}

void ReportScreen::showTeacherState()
{
    m_teacher->setVisible(TeacherGate::hasTeacher());
    const QString caption
        = TeacherGate::teacherSignedIn() ? TeacherSignOutCaption : TeacherSignInCaption;
    m_teacher->setText(caption);
    m_teacher->setAccessibleName(caption);

    // Until the teacher signs in, the pupil is offered their own name alone.
    QStringList names;
    if (TeacherGate::isOpen()) {
        // A server that is slow or away is waited for with the busy cursor, the window drawing.
        TraineeDatabase trainees(TeacherGate::readingLocation());
        RecordsAccess access(trainees);
        std::optional<QStringList> read;
        const RecordsAccess::Outcome outcome = access.run([&] {
            read = TraineeNames::read(trainees);
            return read.has_value();
        });
        if (outcome == RecordsAccess::Outcome::Failed)
            MessageBox::tell({ trainees.teacherFailureMessage() });
        names = read.value_or(QStringList());
    } else if (TeacherGate::isOwn(appState().traineeName)) {
        names << TraineeName::trimmed(appState().traineeName);
    }
    static_cast<QStringListModel *>(m_names->model())->setStringList(names);
}

void ReportScreen::toggleTeacher()
{
    if (TeacherGate::teacherSignedIn()) {
        TeacherGate::signOut();
        if (!TeacherGate::isOwn(m_found)) {
            clearGrades();
            m_name->clear();
        }
    } else {
        TeacherGate::admit();
    }
    showTeacherState();
}

void ReportScreen::setGrade(int lesson, const QString &text, const QColor &colour)
{
    QLabel *grade = m_grades[lesson - 1];
    grade->setText(text);
    // A grade alone does not say whose lesson it is: it is read out with the lesson's title.
    grade->setAccessibleName(LessonDescriptions::title(lesson) + QStringLiteral("، ")
        + (text.isEmpty() ? NoGrade : text));
    grade->setStyleSheet(Theme::captionStyle(colour));
}

void ReportScreen::clearGrades()
{
    for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson)
        setGrade(lesson, QString(), Yellow);
    m_found.clear();
    m_progress->setEnabled(false);
}

void ReportScreen::search()
{
    clearGrades();
    const bool own = TeacherGate::isOwn(m_name->text());
    if (!own && !TeacherGate::isOpen() && !TraineeName::isBlank(m_name->text())) {
        MessageBox::tell({ TeacherGate::TeacherOnly });
        return;
    }

    TraineeDatabase trainees(own ? RecordsAccess::location() : TeacherGate::readingLocation());
    RecordsAccess access(trainees);
    TraineeDatabase::Lookup lookup = TraineeDatabase::Lookup::Failed;
    const RecordsAccess::Outcome outcome = access.run([&] {
        lookup = trainees.openTraineeTable() ? trainees.findTrainee(m_name->text())
                                             : TraineeDatabase::Lookup::Failed;
        return lookup != TraineeDatabase::Lookup::Failed;
    });
    if (outcome == RecordsAccess::Outcome::Failed) {
        MessageBox::tell({ TeacherGate::teacherSignedIn() ? trainees.teacherFailureMessage()
                                                          : trainees.failureMessage() });
    }
    // The teacher reads the report: told once a screen what the server lacks.
    if (outcome == RecordsAccess::Outcome::Done && !m_toldOfServer) {
        m_toldOfServer = true;
        access.tellSchemaBehind();
    }
    access.tellSetAside();
    if (lookup != TraineeDatabase::Lookup::Found)
        return;
    m_found = trainees.currentRecord().name;
    m_progress->setEnabled(true);

    // Every stored score is shown; a test not taken leaves its own place empty and no other.
    const QStringList scores = trainees.readTestScores();
    for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson) {
        const QString &score = scores.at(lesson - 1);
        if (score.isEmpty())
            continue;
        const bool passed = LessonProgress::passes(score.toDouble());
        setGrade(lesson, score + QStringLiteral(" %"), passed ? Green : Yellow);
    }
}

void ReportScreen::openProgress()
{
    if (m_found.isEmpty() || !TeacherGate::admitFor(m_found))
        return;
    showTeacherState();
    // The report stays open behind, with its search, for the way back.
    stage().open(ScreenId::Progress, Stage::Opening::Over, ScreenRequest::progressOf(m_found));
}

void ReportScreen::openClassOverview()
{
    if (!TeacherGate::admit())
        return;
    showTeacherState();
    // The report stays open behind, with its search, for the way back.
    stage().open(ScreenId::ClassOverview, Stage::Opening::Over);
}

void ReportScreen::exportAttempts()
{
    if (!TeacherGate::admit())
        return;
    showTeacherState();
    const QString path = m_askSavePath(this);
    if (path.isEmpty())
        return;
    const AttemptExport::Result result = exportWithProgress(path);
    if (result.cancelled)
        return;
    if (!result.done) {
        MessageBox::tell({ result.message });
        return;
    }
    MessageBox::tell({ ExportedMessage.arg(result.attempts), Bidi::path(path) });
}

AttemptExport::Result ReportScreen::exportWithProgress(const QString &path)
{
    // A school's records take minutes to export: the export runs on a thread of its own, with a
    // connection of its own, while the screen shows how far it has come and may cancel it.
    std::atomic<int> written { 0 };
    std::atomic<int> total { 0 };
    std::atomic<bool> cancelled { false };
    const RecordsLocation records = TeacherGate::readingLocation();
    AttemptExport::Result result;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        result = AttemptExport::toFile(records, path, {}, [&](int done, int all) {
            written = done;
            total = all;
            return !cancelled;
        });
    }));

    QProgressDialog dialog(ExportingCaption, CancelCaption, 0, 0, this);
    dialog.setObjectName(QStringLiteral("ExportProgress"));
    dialog.setWindowTitle(ExportCaption);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown only when the export takes long enough to be seen.
    dialog.setMinimumDuration(500);
    connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { cancelled = true; });
    QTimer tick;
    connect(&tick, &QTimer::timeout, &dialog, [&] {
        dialog.setMaximum(std::max(1, total.load()));
        dialog.setValue(written);
    });
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    tick.start(100);
    worker->start();
    loop.exec();
    worker->wait();
    return result;
}

void ReportScreen::leave()
{
    // The hub normally waits behind the report; if it is gone, a new one takes its place.
    stage().open(ScreenId::Hub, Stage::Opening::Instead);
}
