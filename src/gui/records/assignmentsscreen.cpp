// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmentsscreen.h"

#include "assignmentbook.h"
#include "assignmentprogressmodel.h"
#include "assignmentsprintout.h"
#include "assignmentstatedelegate.h"
#include "assignmenttext.h"
#include "classoverview.h"
#include "classroster.h"
#include "imagehotspot.h"
#include "lessonprogress.h"
#include "messagebox.h"
#include "pageframe.h"
#include "recordsaccess.h"
#include "recordslook.h"
#include "stage.h"
#include "tableprintout.h"
#include "teachergate.h"
#include "theme.h"
#include "traineedatabase.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QThread>
#include <algorithm>
#include <optional>

const QString AssignmentsScreen::Title = QStringLiteral("واجبات الصف");
const QString AssignmentsScreen::ClassCaption = QStringLiteral("الصف:");
const QString AssignmentsScreen::KindCaption = QStringLiteral("الواجب:");
const QString AssignmentsScreen::ItemCaption = QStringLiteral("المطلوب:");
const QString AssignmentsScreen::SpeedCaption = QStringLiteral("سرعة القراءة:");
const QString AssignmentsScreen::ScoreCaption = QStringLiteral("أقل درجة:");
const QString AssignmentsScreen::TargetCaption = QStringLiteral("السرعة المطلوبة:");
const QString AssignmentsScreen::NoTargetCaption = QStringLiteral("بلا");
const QString AssignmentsScreen::DueCaption = QStringLiteral("يُنجز حتى:");
const QString AssignmentsScreen::AddCaption = QStringLiteral("أضف الواجب");
const QString AssignmentsScreen::RemoveCaption = QStringLiteral("احذف الواجب");
const QString AssignmentsScreen::RemoveQuestion
    = QStringLiteral("أأحذف هذا الواجب من الصف؟ لا يُحذف شيء من محاولات المتدرّبين.");
const QString AssignmentsScreen::ReadingCaption = QStringLiteral("جارٍ قراءة واجبات الصف…");
const QString AssignmentsScreen::NoClassesCaption
    = QStringLiteral("لا صفوف في السجلات بعد: أنشئ صفًّا وأضف إليه متدرّبيه أولًا");
const QString AssignmentsScreen::EmptyClassCaption = QStringLiteral("لا متدرّبين في هذا الصف بعد");
const QString AssignmentsScreen::NoAssignmentsCaption
    = QStringLiteral("لا واجبات لهذا الصف بعد: اختر واجبًا أدناه ثم «أضف الواجب»");
// Shown in the state label when the records keep no assignments, and told after a write the book
// answers with NotKept.
const QString AssignmentsScreen::NotKeptCaption
    = QStringLiteral("سجلات هذا الخادم لا تحفظ الواجبات بعد: على مسؤول المختبر أن يحدّثها "
                     "بالأمر raqim --init-database");
// Told when Assignment::isValid rejects the form before any job starts, or when the book answers a
// write with Invalid.
const QString AssignmentsScreen::InvalidCaption
    = QStringLiteral("لم يُضف الواجب: اختياراته لا تستقيم، ويومه لا يسبق اليوم");
const QString AssignmentsScreen::NoSuchClassCaption
    = QStringLiteral("لم يُضف الواجب: لم يعد هذا الصف في السجلات");

namespace {

// The minutes of practice offered; each within Assignment::lastItem.
constexpr int PracticeMinutes[] = { 5, 10, 15, 20, 30, 45, 60, 90, 120 };
// The target spin's top; its bottom, 0, stands for no target.
constexpr int LongestTargetSpeed = 400;
// The names' column, and each assignment's: room for a caption wrapped on two lines.
constexpr int NameWidth = 140;
// Fixed for every assignment column; the names' column is given NameWidth after each reading.
constexpr int AssignmentWidth = 150;

QFont fieldFont()
{
    return Theme::font(Theme::ArabicTransparent, 11, true);
}

// A spin box's arrows as wide as a list's, drawn by the platform's style.
QString spinStyle()
{
    // The records' field style, with the arrows' width added after it.
    return RecordsLook::fieldStyle("QSpinBox")
        + QStringLiteral("QSpinBox::up-button, QSpinBox::down-button { width: 18px; }");
}

// A field after its caption, in a row of the form: named by the caption for a screen reader.
template<typename Field>
Field *field(Field *control, const QString &name, QLabel *label, const QRect &place)
{
    // The caption's text becomes the field's accessible name, and as buddy the caption hands its
    // shortcut focus to the field.
    control->setObjectName(name);
    control->setGeometry(place);
    control->setFont(fieldFont());
    control->setLayoutDirection(Qt::RightToLeft);
    control->setAccessibleName(label->text());
    label->setBuddy(control);
    return control;
}

} // namespace

// One reading of the records, with a write before it when asked: made on the screen's thread,
// filled on the worker's, then read only on the screen's.
struct AssignmentsScreen::Job
{
    // Asked.
    RecordsLocation records;
    // Filled by start() on the screen's thread, so the worker never asks the clock itself.
    QDate today;
    // 0 asks for no class in particular, and the first class is shown; after run it holds the
    // class actually read, or 0 when the records hold none.
    qint64 classId = 0;
    std::optional<Assignment> toSet;
    // Nonzero only when a removal is asked; with toSet empty as well, the job only reads.
    qint64 toRemove = 0;

    // Read.
    bool kept = true;
    QVector<ClassRoster::Class> classes;
    QStringList trainees;
    QVector<AssignmentBook::Progress> progress;
    // Empty when nothing was written; otherwise the book's answer to the set or the removal.
    std::optional<AssignmentBook::Outcome> written;
    // toSet's id as it stands after the book's set call, which takes the assignment by pointer;
    // showJob moves the cursor to that column.
    qint64 setId = 0;
    // Empty unless a step failed; then the database's message for the teacher.
    QString failure;

    void run()
    {
        // When no trainee file exists, the job returns with every read field at its default and no
        // failure.
        TraineeDatabase database(records);
        // Nothing is made on the way: without a trainee file there are no classes.
        if (!database.exists())
            return;
        // A job that writes nothing opens the records for reading only.
        if (!toSet && toRemove == 0)
            database.setReadOnlyUse();
        // Each statement is held to ClassOverview's limit, which is what lets the destructor's
        // wait end.
        database.setStatementLimit(ClassOverview::StatementLimitMs);
        // Whatever was read before the failing step stays in the job and is still shown.
        if (!readAndWrite(database))
            failure = database.teacherFailureMessage();
        database.close();
    }

    bool readAndWrite(TraineeDatabase &database)
    {
        if (!database.openTraineeTable())
            return false;
        AssignmentBook assignments(database);
        // A failure to learn whether assignments are kept ends the job before any write.
        if (!assignments.isKept(&kept))
            return false;
        if (toSet) {
            written = assignments.set(&*toSet);
            setId = toSet->id;
        } else if (toRemove != 0) {
            written = assignments.remove(toRemove);
        }
        // Invalid, NoSuchClass and NotKept still let the classes be read, so the screen shows the
        // records as they stand after a refused write.
        if (written == AssignmentBook::Outcome::Failed)
            return false;
        ClassRoster roster(database);
        if (!roster.classes(&classes))
            return false;
        // The class asked for, or else the first.
        const ClassRoster::Class *shown = nullptr;
        // Scans every class for the id asked for.
        for (const ClassRoster::Class &one : std::as_const(classes)) {
            if (one.id == classId)
                shown = &one;
        }
        // A class id gone from the records, say 7 after its class was deleted, falls back to the
        // first class listed.
        if (!shown && !classes.isEmpty())
            shown = &classes.constFirst();
        classId = shown ? shown->id : 0;
        // No classes at all: success with empty lists, and showState shows NoClassesCaption.
        if (classId == 0)
            return true;
        if (!roster.members(classId, &trainees))
            return false;
        // Without kept assignments the progress stays empty and the reading still succeeds; the
        // members are read either way.
        return !kept || assignments.classProgress(classId, today, &progress);
    }
};

// request.classId picks the class first shown; 0 leaves it to the first class in the records.
AssignmentsScreen::AssignmentsScreen(Stage &stage, const ScreenRequest &request)
    : Screen(stage, ScreenId::Assignments, QStringLiteral(":/assets/assignments.svg"))
    , m_model(new AssignmentProgressModel(this))
    , m_askPrinter(PrintChoices::askPrinter)
    , m_askSavePath(PrintChoices::askSavePath)
    , m_classId(request.classId)
{
    setAccessibleName(Title);
    // Each button is navy, named for the screen reader by its own text, with the stage's hand
    // cursor.
    const auto button
        = [this, &stage](const QString &name, const QString &text, const QRect &place, int points) {
              QPushButton *made = Theme::makeButton(Theme::ButtonLook::Navy, name, text,
                  Theme::font(Theme::ArabicTransparent, points, true), place, this);
              made->setAccessibleName(text);
              made->setCursor(stage.handCursor());
              return made;
          };

    // Beside the title: the class, and its table printed or saved as PDF.
    auto *classCaption = RecordsLook::caption(
        QStringLiteral("LblAssignmentClass"), ClassCaption, QRect(330, 24, 54, 32), this);
    m_class = field(new QComboBox(this), QStringLiteral("CmbAssignmentClass"), classCaption,
        QRect(160, 24, 166, 32));
    m_class->setStyleSheet(RecordsLook::fieldStyle("QComboBox"));
    m_print = button(
        QStringLiteral("cmdPrint"), PrintChoices::PrintCaption, QRect(102, 24, 54, 32), 11);
    m_savePdf = button(
        QStringLiteral("cmdSavePdf"), PrintChoices::SavePdfCaption, QRect(20, 24, 78, 32), 11);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("TblAssignmentProgress"));
    m_table->setGeometry(22, 84, 756, 262);
    m_table->setAccessibleName(Title);
    m_table->setLayoutDirection(Qt::RightToLeft);
    m_table->setModel(m_model);
    m_table->setFont(fieldFont());
    // A single current cell, never a row: its column is the assignment that removal takes.
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the arrows move between the cells.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->setShowGrid(false);
    // One line per cell, cut at the end; only the headings wrap.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setItemDelegate(new AssignmentStateDelegate(m_table));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(28);
    QHeaderView *header = m_table->horizontalHeader();
    header->setFont(RecordsLook::headingFont(12));
    // Four lines: what is to be done, wrapped, over by when.
    header->setFixedHeight(68);
    // The heading of the current cell's column is drawn checked, styled by the section:checked
    // rule below.
    header->setHighlightSections(true);
    // Wrapped by the model's alignment (Qt::TextWordWrap), never cut.
    header->setTextElideMode(Qt::ElideNone);
    // Every assignment column has the same fixed width, so the table scrolls sideways rather than
    // squeezing captions.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(AssignmentWidth);
    // %4 and %7 both take FocusRing: the focus frame and the current column's heading share one
    // colour.
    m_table->setStyleSheet(
        QStringLiteral(
            "QTableView { background: white; alternate-background-color: #F1F1FF; color: %1;"
            " border: 1.5px solid %2; border-radius: 4px; selection-background-color: %3;"
            " selection-color: %1; }"
            "QTableView:focus { border: 3px solid %4; }"
            "QHeaderView::section { color: white; border: none; border-left: 1px solid %5;"
            " padding: 0 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %6,"
            " stop:1 %1); }"
            "QHeaderView { background: white; border: none; }"
            // The column the keys are on, in the keyboard's gold: red would read as late work.
            "QHeaderView::section:checked { background: %7; color: %1; }"
            "QScrollBar { background: #ECECFF; margin: 0; }"
            "QScrollBar:vertical { width: 12px; }"
            "QScrollBar:horizontal { height: 12px; }"
            "QScrollBar::handle { background: %3; border: 1px solid %2; border-radius: 4px;"
            " margin: 1px; }"
            "QScrollBar::handle:vertical { min-height: 32px; }"
            "QScrollBar::handle:horizontal { min-width: 32px; }"
            "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
            "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
            .arg(Theme::css(Theme::Navy), Theme::css(Theme::SoftFrame), Theme::css(Theme::Lilac),
                Theme::css(Theme::FocusRing), Theme::css(Theme::NavyEdge),
                Theme::css(Theme::NavyShine), Theme::css(Theme::FocusRing)));

    // Shown until the first reading ends; activate or start replaces it.
    m_state = new QLabel(ReadingCaption, this);
    m_state->setObjectName(QStringLiteral("LblState"));
    // Beside the names' column, which stays readable when the class has no work yet.
    m_state->setGeometry(40, 150, 570, 180);
    m_state->setFont(Theme::font(Theme::ArabicTransparent, 13, true));
    m_state->setLayoutDirection(Qt::RightToLeft);
    m_state->setAlignment(Qt::AlignCenter);
    m_state->setWordWrap(true);
    m_state->setStyleSheet(Theme::captionStyle(Theme::QuietInk));
    m_state->setAccessibleName(ReadingCaption);

    // Under the table, right to left: what is set, then for whom and by when.
    auto *kindCaption = RecordsLook::caption(
        QStringLiteral("LblAssignmentKind"), KindCaption, QRect(700, 366, 74, 30), this);
    m_kind = field(new QComboBox(this), QStringLiteral("CmbAssignmentKind"), kindCaption,
        QRect(556, 366, 140, 30));
    // Each item's data is the kind as an int, read back with
    // Assignment::Kind(currentData().toInt()).
    for (const Assignment::Kind kind : Assignment::AllKinds)
        m_kind->addItem(AssignmentText::kindCaption(kind), int(kind));
    m_kind->setStyleSheet(RecordsLook::fieldStyle("QComboBox"));
    auto *itemCaption = RecordsLook::caption(
        QStringLiteral("LblAssignmentItem"), ItemCaption, QRect(470, 366, 80, 30), this);
    m_item = field(new QComboBox(this), QStringLiteral("CmbAssignmentItem"), itemCaption,
        QRect(28, 366, 438, 30));
    m_item->setStyleSheet(RecordsLook::fieldStyle("QComboBox"));

    auto *speedCaption = RecordsLook::caption(
        QStringLiteral("LblAssignmentSpeed"), SpeedCaption, QRect(668, 404, 106, 30), this);
    m_speed = field(new QComboBox(this), QStringLiteral("CmbAssignmentSpeed"), speedCaption,
        QRect(556, 404, 108, 30));
    // An empty string as data: a dictation set with this choice stores an empty speed.
    m_speed->addItem(AssignmentText::AnySpeed, QString());
    for (const QString &speed : Assignment::speeds())
        m_speed->addItem(AssignmentText::speedCaption(speed), speed);
    m_speed->setStyleSheet(RecordsLook::fieldStyle("QComboBox"));
    auto *scoreCaption = RecordsLook::caption(
        QStringLiteral("LblAssignmentScore"), ScoreCaption, QRect(460, 404, 90, 30), this);
    m_score = field(new QSpinBox(this), QStringLiteral("SpnAssignmentScore"), scoreCaption,
        QRect(380, 404, 76, 30));
    // Starts at the lessons' own passing score.
    m_score->setRange(1, 100);
    m_score->setValue(int(LessonProgress::PassingScore));
    m_score->setStyleSheet(spinStyle());
    auto *targetCaption = RecordsLook::caption(
        QStringLiteral("LblAssignmentTarget"), TargetCaption, QRect(246, 404, 128, 30), this);
    m_target = field(new QSpinBox(this), QStringLiteral("SpnAssignmentTarget"), targetCaption,
        QRect(136, 404, 106, 30));
    // Steps of 5 from 0 to 400; 0 shows NoTargetCaption and leaves the assignment's target speed
    // unset.
    m_target->setRange(0, LongestTargetSpeed);
    m_target->setSingleStep(5);
    m_target->setSpecialValueText(NoTargetCaption);
    m_target->setStyleSheet(spinStyle());

    auto *dueCaption = RecordsLook::caption(
        QStringLiteral("LblAssignmentDue"), DueCaption, QRect(682, 442, 92, 30), this);
    m_due = field(new QDateEdit(this), QStringLiteral("DteAssignmentDue"), dueCaption,
        QRect(530, 442, 148, 30));
    // Day, month, year from the left, as the headings and the printout write a day.
    m_due->setLayoutDirection(Qt::LeftToRight);
    m_due->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_due->setCalendarPopup(true);
    m_due->setStyleSheet(RecordsLook::fieldStyle("QDateEdit"));
    m_add = button(QStringLiteral("CmdAddAssignment"), AddCaption, QRect(366, 442, 150, 30), 12);

    // The band under the form: the chosen column removed, and the exit.
    m_remove = button(
        QStringLiteral("CmdRemoveAssignment"), RemoveCaption, QRect(612, 529, 172, 31), 12);
    m_exit = new ImageHotspot(
        QStringLiteral("ImgExitClick"), QRect(16, 529, 96, 31), QStringLiteral("خروج"), this);
    m_exit->setCursor(stage.handCursor());
    setExit(m_exit);

    // currentIndexChanged fires on every change of kind, refilling the items and re-enabling speed
    // and score for the kind.
    connect(m_kind, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        fillItems();
        showKindChoices();
    });
    // activated fires only on the teacher's choice, so rebuilding the list in showJob never starts
    // a reading; choosing the class already shown does nothing, and a choice made during a job is
    // read once that job ends.
    connect(m_class, qOverload<int>(&QComboBox::activated), this, [this] {
        const qint64 chosen = m_class->currentData().toLongLong();
        if (chosen == m_classId)
            return;
        m_classId = chosen;
        if (!isIdle()) {
            m_readAgain = true;
            return;
        }
        auto job = std::make_shared<Job>();
        job->classId = chosen;
        start(job);
    });
    connect(m_add, &QPushButton::clicked, this, &AssignmentsScreen::addAssignment);
    connect(m_remove, &QPushButton::clicked, this, &AssignmentsScreen::removeAssignment);
    connect(m_print, &QPushButton::clicked, this, &AssignmentsScreen::print);
    connect(m_savePdf, &QPushButton::clicked, this, &AssignmentsScreen::saveAsPdf);
    connect(m_exit, &QAbstractButton::clicked, this, &AssignmentsScreen::leave);
    // The current cell decides whether removal is offered, so each move of the keys refreshes the
    // state.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { showState(); });
    // Fills the items for the kind first listed before any signal could.
    fillItems();
    showKindChoices();
    // The class box is never disabled, even empty: the keys land on the screen, where Escape
    // and F10 leave it.
    setFocusProxy(m_class);
    showState();
}

// Waits for a running job, whose thread still holds the job through its own shared pointer.
AssignmentsScreen::~AssignmentsScreen()
{
    // The job ends within the records' own time limits; it owns nothing of the screen.
    if (m_worker)
        m_worker->wait();
}

void AssignmentsScreen::activate()
{
    // The hand cursor is applied again on each activation, to every clickable control.
    for (QWidget *pointed : { static_cast<QWidget *>(m_exit), static_cast<QWidget *>(m_print),
             static_cast<QWidget *>(m_savePdf), static_cast<QWidget *>(m_add),
             static_cast<QWidget *>(m_remove) })
        stage().applyHandCursor(pointed);
    // The day the teacher sets it for: tomorrow, and never a day gone by.
    const QDate today = QDate::currentDate();
    // A due day before today can't be picked; tomorrow is put in only before the first reading, so
    // a day the teacher chose survives leaving and coming back.
    m_due->setMinimumDate(today);
    if (!m_read)
        m_due->setDate(today.addDays(1));
    // The records are read once per screen: not again after a reading, nor while one runs.
    if (m_read || m_worker)
        return;
    // The class's work is the teacher's: shown to no one else, however the screen was reached.
    if (!TeacherGate::isOpen()) {
        // With the gate closed no job starts; the refusal stands as the failure, which hides the
        // form.
        m_read = true;
        m_failure = TeacherGate::TeacherOnly;
        showState();
        return;
    }
    // A job with class 0, which start() gives the screen's class.
    start(std::make_shared<Job>());
}

void AssignmentsScreen::start(const std::shared_ptr<Job> &job)
{
    // Taken on the screen's thread before the worker starts, so the job needs nothing from the
    // screen afterwards.
    job->records = TeacherGate::readingLocation();
    job->today = QDate::currentDate();
    // A class the job already names, from a choice, an addition or a removal, wins over the
    // screen's.
    if (job->classId == 0)
        job->classId = m_classId;
    // m_job keeps the job for showJob; the thread's lambda holds its own reference while it runs.
    m_job = job;
    m_worker.reset(QThread::create([job] { job->run(); }));
    // The thread emits finished, but showJob runs on the screen's thread, since the receiver lives
    // there.
    connect(m_worker.get(), &QThread::finished, this, &AssignmentsScreen::showJob);
    m_worker->start();
    showState();
}

void AssignmentsScreen::showJob()
{
    // Ended: its finished signal comes just before the thread itself is done.
    m_worker->wait();
    m_worker.reset();
    // Moved out, so m_job is empty once a job has been shown.
    const std::shared_ptr<Job> job = std::move(m_job);
    m_read = true;
    m_kept = job->kept;
    m_failure = job->failure;
    // A class chosen meanwhile is read now; what was read is not shown over it.
    if (m_readAgain) {
        m_readAgain = false;
        if (m_classId != job->classId) {
            auto again = std::make_shared<Job>();
            again->classId = m_classId;
            start(again);
            return;
        }
    }
    // The class actually read: the first class when the one asked for is gone, or 0 when there are
    // none.
    m_classId = job->classId;
    {
        // Blocked so that refilling the list fires no index signal while it changes.
        const QSignalBlocker quiet(m_class);
        m_class->clear();
        for (const ClassRoster::Class &one : std::as_const(job->classes))
            m_class->addItem(one.name, one.id);
        // With class 0, findData gives -1 and the list shows no class.
        m_class->setCurrentIndex(m_class->findData(m_classId));
    }
    // Taken before the model's reset, which loses the current index.
    const int column = m_table->currentIndex().column();
    m_model->setProgress(job->trainees, job->progress);
    // Set again after every reset, since the other sections keep the default width.
    m_table->horizontalHeader()->resizeSection(0, NameWidth);
    // The new assignment's column, or the one the keys were on, or the first: on an assignment,
    // for its removal.
    int current = std::min(std::max(column, 1), m_model->columnCount() - 1);
    // columnOf gives -1 when the new id is not among the columns, and then no cell is chosen.
    if (job->setId != 0 && job->written == AssignmentBook::Outcome::Done)
        current = m_model->columnOf(job->setId);
    // Row 0 is the first trainee, or the summary row when the class has none.
    if (m_model->rowCount() > 0 && current >= 1)
        m_table->setCurrentIndex(m_model->index(0, current));
    showState();
    // Only a write has messages; Done says nothing, and Failed's words come as the failure below.
    if (job->written) {
        switch (*job->written) {
        case AssignmentBook::Outcome::Done:
        case AssignmentBook::Outcome::Failed:
            break;
        case AssignmentBook::Outcome::Invalid:
            tell(InvalidCaption);
            break;
        case AssignmentBook::Outcome::NoSuchClass:
            tell(NoSuchClassCaption);
            break;
        case AssignmentBook::Outcome::NotKept:
            tell(NotKeptCaption);
            break;
        }
    }
    // Never told as done: what the records said instead.
    if (!m_failure.isEmpty() && job->written)
        tell(m_failure);
    // Emitted last, once the list, the table and the messages are all set.
    Q_EMIT read();
}

void AssignmentsScreen::showState()
{
    // Checked in this order, so a failure hides the captions below it; an empty class with no
    // assignments shows both captions joined.
    QString state;
    if (!m_read)
        state = ReadingCaption;
    else if (!m_failure.isEmpty())
        state = m_failure;
    else if (!m_kept)
        state = NotKeptCaption;
    else if (m_classId == 0)
        state = NoClassesCaption;
    else if (m_model->traineeCount() == 0)
        state = m_model->assignmentCount() == 0
            ? EmptyClassCaption + QStringLiteral("، ") + NoAssignmentsCaption
            : EmptyClassCaption;
    else if (m_model->assignmentCount() == 0)
        state = NoAssignmentsCaption;
    m_state->setText(state);
    m_state->setAccessibleName(state);
    // Over the table, where its rows would be: the table's heading row stays clear of it.
    m_state->setVisible(!state.isEmpty());
    // The form works only after a reading with no failure, assignments kept and a class to set
    // them for.
    const bool shown = m_read && m_failure.isEmpty() && m_kept && m_classId != 0;
    for (QWidget *form : { static_cast<QWidget *>(m_kind), static_cast<QWidget *>(m_item),
             static_cast<QWidget *>(m_due), static_cast<QWidget *>(m_add) })
        form->setEnabled(shown);
    // After the kind's box is enabled or not, so speed and score follow it.
    showKindChoices();
    // assignmentAt gives null for the names' column and for no current cell, and removal stays
    // off.
    m_remove->setEnabled(shown && m_model->assignmentAt(m_table->currentIndex().column()));
    m_print->setEnabled(shown && m_model->assignmentCount() > 0);
    // Printing and saving depend on the same things.
    m_savePdf->setEnabled(m_print->isEnabled());
}

void AssignmentsScreen::fillItems()
{
    const auto kind = Assignment::Kind(m_kind->currentData().toInt());
    m_item->clear();
    // Practice is measured in minutes from the fixed list; other kinds number their items from 1
    // to the kind's last.
    if (kind == Assignment::Kind::Practice) {
        for (const int minutes : PracticeMinutes)
            m_item->addItem(AssignmentText::itemCaption(kind, minutes), minutes);
        return;
    }
    for (int item = 1; item <= Assignment::lastItem(kind); ++item)
        m_item->addItem(AssignmentText::itemCaption(kind, item), item);
}

void AssignmentsScreen::showKindChoices()
{
    // The speed is a dictation's, the least score a pass test's: the others leave them be.
    const auto kind = Assignment::Kind(m_kind->currentData().toInt());
    // Speed, score and target stay off while the form as a whole is off.
    const bool open = m_kind->isEnabled();
    m_speed->setEnabled(open && kind == Assignment::Kind::Dictation);
    m_score->setEnabled(open && kind == Assignment::Kind::PassTest);
    m_target->setEnabled(open);
}

void AssignmentsScreen::addAssignment()
{
    // Ignored while a job runs, or when there is no class to set work for.
    if (!isIdle() || m_classId == 0)
        return;
    Assignment set;
    set.classId = m_classId;
    set.kind = Assignment::Kind(m_kind->currentData().toInt());
    set.item = m_item->currentData().toInt();
    // Speed only for dictation and the least score only for a pass test; the other kinds leave
    // them unset.
    if (set.kind == Assignment::Kind::Dictation)
        set.speed = m_speed->currentData().toString();
    if (set.kind == Assignment::Kind::PassTest)
        set.minScore = m_score->value();
    // 0 on the spin means no target, so targetSpeed stays unset.
    if (m_target->value() > 0)
        set.targetSpeed = m_target->value();
    set.setOn = QDate::currentDate();
    set.due = m_due->date();
    // Checked before any job starts; the book may still answer Invalid, which showJob reports the
    // same way.
    if (!set.isValid()) {
        tell(InvalidCaption);
        return;
    }
    auto job = std::make_shared<Job>();
    job->classId = m_classId;
    job->toSet = set;
    start(job);
}

void AssignmentsScreen::removeAssignment()
{
    const Assignment *chosen = m_model->assignmentAt(m_table->currentIndex().column());
    if (!isIdle() || !chosen)
        return;
    // The question is followed by the assignment's caption, so the teacher sees which one goes.
    if (!MessageBox::ask({ RemoveQuestion, AssignmentText::caption(*chosen) }))
        return;
    auto job = std::make_shared<Job>();
    job->classId = m_classId;
    job->toRemove = chosen->id;
    start(job);
}

QString AssignmentsScreen::chosenClassName() const
{
    return m_class->currentText();
}

PrintedTable AssignmentsScreen::printedTable() const
{
    return AssignmentsPrintout::table(*m_model);
}

void AssignmentsScreen::print()
{
    // Nothing to print without an assignment, the same rule that disables the button.
    if (m_model->assignmentCount() == 0)
        return;
    TablePrintout printout(AssignmentsPrintout::title(chosenClassName(), QDate::currentDate()),
        printedTable(), QPageLayout::Landscape);
    // The message that PrintChoices returns is told; an empty one is dropped by tell().
    tell(PrintChoices::print(printout, RecordsAccess::pageFrame(), this, m_askPrinter));
}

void AssignmentsScreen::saveAsPdf()
{
    if (m_model->assignmentCount() == 0)
        return;
    // Printed landscape, for the table's many columns.
    TablePrintout printout(AssignmentsPrintout::title(chosenClassName(), QDate::currentDate()),
        printedTable(), QPageLayout::Landscape);
    // The date first: after an Arabic word, a number in a name field read left to right is
    // carried into the word's right-to-left run, and the date would show reversed.
    tell(PrintChoices::savePdf(printout, RecordsAccess::pageFrame(), this,
        QStringLiteral("%1-%2").arg(QDate::currentDate().toString(Qt::ISODate),
            PrintChoices::fileName(QStringLiteral("واجبات"), chosenClassName())),
        m_askSavePath));
}

// An empty message is dropped, so callers can pass on results that may have nothing to say.
void AssignmentsScreen::tell(const QString &message)
{
    if (!message.isEmpty())
        MessageBox::tell({ message });
}

void AssignmentsScreen::leave()
{
    // Once this screen is closed and none is left open, the class overview is opened in its place.
    stage().close(this);
    if (!stage().current())
        stage().open(ScreenId::ClassOverview, Stage::Opening::Instead);
}
