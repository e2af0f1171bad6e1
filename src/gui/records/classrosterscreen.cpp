// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classrosterscreen.h"

#include "bidi.h"
#include "classtables.h"
#include "imagehotspot.h"
#include "messagebox.h"
#include "openfiledialog.h"
#include "recordsaccess.h"
#include "recordslook.h"
#include "rosterimport.h"
#include "rosterreporttext.h"
#include "stage.h"
#include "teachergate.h"
#include "textinputdialog.h"
#include "theme.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "traineenames.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <algorithm>

const QString ClassRosterScreen::ClassesCaption = QStringLiteral("الصفوف:");
const QString ClassRosterScreen::NewClassCaption = QStringLiteral("صف جديد");
const QString ClassRosterScreen::RenameCaption = QStringLiteral("تغيير الاسم");
const QString ClassRosterScreen::RemoveCaption = QStringLiteral("حذف الصف");
const QString ClassRosterScreen::MembersCaption = QStringLiteral("متدرّبو الصف:");
const QString ClassRosterScreen::TraineeCaption = QStringLiteral("الاسم:");
const QString ClassRosterScreen::AddCaption = QStringLiteral("أضف إلى الصف");
const QString ClassRosterScreen::TakeOutCaption = QStringLiteral("أخرج من الصف");
const QString ClassRosterScreen::ImportCaption = QStringLiteral("استيراد قائمة…");
const QString ClassRosterScreen::NewClassPrompt = QStringLiteral("اكتب اسم الصف الجديد:");
const QString ClassRosterScreen::RenamePrompt = QStringLiteral("اكتب الاسم الجديد للصف:");
const QString ClassRosterScreen::ImportTitle = QStringLiteral("استيراد قائمة أسماء");
const QString ClassRosterScreen::NoClassesCaption
    = QStringLiteral("لا صفوف بعد: أنشئ صفًّا بالزر «صف جديد»");
const QString ClassRosterScreen::HintCaption = QStringLiteral("اختر صفًّا لترى متدرّبيه وتضيف إليهم");
const QString ClassRosterScreen::ServerBehind
    = QStringLiteral("سجل المتدربين على خادم المختبر من إصدار أقدم من هذا البرنامج، لا صفوف فيه.")
    + QStringLiteral("\r\n") + QStringLiteral("على مسؤول المختبر أن يحدّثه بتشغيل الأمر")
    + QStringLiteral("\r\n") + Bidi::leftToRight(QStringLiteral("raqim --init-database"));

namespace {

// A name inside an Arabic sentence, in its own direction.
QString quoted(const QString &name)
{
    return QStringLiteral("«%1»").arg(Bidi::isolated(name));
}

QListWidget *makeList(
    const QString &name, const QString &caption, const QRect &place, QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setAccessibleName(caption);
    list->setLayoutDirection(Qt::RightToLeft);
    list->setFont(Theme::font(Theme::ArabicTransparent, 12, true));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setAlternatingRowColors(true);
    list->setTextElideMode(Qt::ElideRight);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet(RecordsLook::viewStyle("QListWidget"));
    return list;
}

} // namespace

// The open-file dialog is the default way to ask for a roster file, offering CSV and TXT files
// with either case of extension. m_firstClass holds the class the opener asked for; activate()
// chooses it only while no class is current.
ClassRosterScreen::ClassRosterScreen(Stage &stage, const ScreenRequest &request)
    : Screen(stage, ScreenId::ClassRoster, QStringLiteral(":/assets/classes.svg"))
    , m_askPath([](QWidget *parent) {
        return OpenFileDialog::ask(
            parent, ImportTitle, QStringLiteral("CSV, TXT (*.csv *.txt *.CSV *.TXT)"));
    })
    , m_firstClass(request.classId)
{
    const QFont buttonFont = Theme::font(Theme::ArabicTransparent, 11, true);
    // The lambda holds buttonFont by reference. That is sound only because it is called inside the
    // constructor, while that local font still exists.
    const auto button = [this, &stage, &buttonFont](
                            const QString &name, const QString &text, const QRect &place) {
        QPushButton *made
            = Theme::makeButton(Theme::ButtonLook::Navy, name, text, buttonFont, place, this);
        made->setAccessibleName(text);
        made->setCursor(stage.handCursor());
        return made;
    };

    // Beside the title: what came of the last change.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LblStatus"));
    m_status->setGeometry(26, 14, 354, 52);
    // Two lines of it fit the panel.
    m_status->setFont(Theme::font(Theme::ArabicTransparent, 10, true));
    m_status->setLayoutDirection(Qt::RightToLeft);
    m_status->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_status->setWordWrap(true);
    m_status->setStyleSheet(Theme::captionStyle());

    // On the right, the classes.
    auto *classesCaption = RecordsLook::caption(
        QStringLiteral("LblClasses"), ClassesCaption, QRect(420, 88, 352, 28), this);
    // Each item of this list carries its class's id under Qt::UserRole, set in readClasses().
    // chosenClass() reads the id back from there.
    m_classes
        = makeList(QStringLiteral("LstClasses"), ClassesCaption, QRect(420, 120, 352, 336), this);
    classesCaption->setBuddy(m_classes);
    m_newClass = button(QStringLiteral("CmdNewClass"), NewClassCaption, QRect(662, 466, 110, 32));
    m_rename = button(QStringLiteral("CmdRenameClass"), RenameCaption, QRect(540, 466, 114, 32));
    m_remove = button(QStringLiteral("CmdRemoveClass"), RemoveCaption, QRect(420, 466, 112, 32));

    // On the left, the chosen class's trainees.
    m_membersCaption = RecordsLook::caption(
        QStringLiteral("LblMembers"), MembersCaption, QRect(30, 88, 352, 28), this);
    m_members
        = makeList(QStringLiteral("LstMembers"), MembersCaption, QRect(30, 120, 352, 250), this);
    m_membersCaption->setBuddy(m_members);
    auto *traineeCaption = RecordsLook::caption(
        QStringLiteral("LblTrainee"), TraineeCaption, QRect(318, 380, 64, 32), this);
    m_trainee = new QLineEdit(this);
    m_trainee->setObjectName(QStringLiteral("TxtTrainee"));
    m_trainee->setGeometry(30, 380, 284, 32);
    m_trainee->setFont(Theme::font(Theme::ArabicTransparent, 12, true));
    m_trainee->setLayoutDirection(Qt::RightToLeft);
    m_trainee->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_trainee->setAccessibleName(TraineeCaption);
    m_trainee->setStyleSheet(RecordsLook::fieldStyle("QLineEdit"));
    traineeCaption->setBuddy(m_trainee);
    // The names in the records, offered as the teacher types any part of one.
    m_names = new QCompleter(new QStringListModel(this), this);
    m_names->setCaseSensitivity(Qt::CaseInsensitive);
    m_names->setFilterMode(Qt::MatchContains);
    m_names->setCompletionMode(QCompleter::PopupCompletion);
    m_names->popup()->setLayoutDirection(Qt::RightToLeft);
    m_names->popup()->setFont(m_trainee->font());
    m_names->popup()->setAccessibleName(TraineeCaption);
    m_trainee->setCompleter(m_names);
    m_add = button(QStringLiteral("CmdAddTrainee"), AddCaption, QRect(222, 422, 160, 32));
    m_takeOut = button(QStringLiteral("CmdTakeOut"), TakeOutCaption, QRect(30, 422, 160, 32));
    m_import = button(QStringLiteral("CmdImport"), ImportCaption, QRect(222, 466, 160, 32));

    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("LblState"));
    m_state->setGeometry(40, 200, 720, 160);
    m_state->setFont(Theme::font(Theme::ArabicTransparent, 13, true));
    m_state->setLayoutDirection(Qt::RightToLeft);
    m_state->setAlignment(Qt::AlignCenter);
    m_state->setWordWrap(true);
    m_state->setStyleSheet(Theme::captionStyle());
    m_state->hide();

    m_exit = new ImageHotspot(
        QStringLiteral("ImgExitClick"), QRect(16, 529, 96, 31), QStringLiteral("خروج"), this);
    m_exit->setCursor(stage.handCursor());

    // Choosing another class reads that class's trainees from the records again. It does not reuse
    // a list read earlier.
    connect(m_classes, &QListWidget::currentRowChanged, this, [this] {
        readMembers();
        enableButtons();
    });
    connect(m_members, &QListWidget::currentRowChanged, this, &ClassRosterScreen::enableButtons);
    connect(m_trainee, &QLineEdit::textChanged, this, &ClassRosterScreen::enableButtons);
    // Enter in the name box adds the trainee, just as the add button does. addTrainee() ignores
    // the key when no class is chosen or the name is blank.
    connect(m_trainee, &QLineEdit::returnPressed, this, &ClassRosterScreen::addTrainee);
    connect(m_newClass, &QPushButton::clicked, this, &ClassRosterScreen::makeClass);
    connect(m_rename, &QPushButton::clicked, this, &ClassRosterScreen::renameClass);
    connect(m_remove, &QPushButton::clicked, this, &ClassRosterScreen::removeClass);
    connect(m_add, &QPushButton::clicked, this, &ClassRosterScreen::addTrainee);
    connect(m_takeOut, &QPushButton::clicked, this, &ClassRosterScreen::takeOutTrainee);
    connect(m_import, &QPushButton::clicked, this, &ClassRosterScreen::importRoster);
    connect(m_exit, &QAbstractButton::clicked, this, &ClassRosterScreen::leave);
    // eventFilter() takes Enter and Delete on both lists before the lists handle them.
    m_classes->installEventFilter(this);
    m_members->installEventFilter(this);
    setExit(m_exit);
    addKeyFor(Qt::Key_F2, m_rename);
    // The keys of the lists, said after the screen's own.
    setAccessibleDescription(accessibleDescription() + QStringLiteral("، ")
        + QStringLiteral("Enter في قائمة الصفوف: إلى اسم المتدرّب، Delete في قائمة الصفوف: "
                         "حذف الصف، Delete في قائمة المتدرّبين: أخرج من الصف"));
    setFocusProxy(m_classes);
    enableButtons();
}

// Runs each time the screen shows. It checks the teacher's gate first and reads nothing behind a
// closed gate.
void ClassRosterScreen::activate()
{
    for (QWidget *button : std::initializer_list<QWidget *> {
             m_newClass, m_rename, m_remove, m_add, m_takeOut, m_import, m_exit })
        stage().applyHandCursor(button);
    m_status->clear();
    m_status->setAccessibleName(QString());
    // The classes are the teacher's, however the screen was reached.
    if (!TeacherGate::isOpen()) {
        showUsable(false, TeacherGate::TeacherOnly);
        return;
    }
    showUsable(true, QString());
    // A class already chosen outranks the requested one on a later activation. The first time, no
    // item is current, so chosenClass() is 0 and m_firstClass is used. Coming back with class 5
    // selected keeps class 5.
    const qint64 choose = chosenClass() != 0 ? chosenClass() : m_firstClass;
    // Trainee names are read only when the classes could be read. After a failure or an older
    // server, the completer keeps whatever it held before.
    if (readClasses(choose))
        readNames();
    // The hint shows only when nothing else speaks: no message from this visit, and no state panel
    // covering the screen.
    if (m_status->text().isEmpty() && m_state->isHidden())
        say(HintCaption);
}

// showUsable() also uses this list, and hides every entry in it except m_exit when the screen
// cannot be used.
QList<QWidget *> ClassRosterScreen::tabStops() const
{
    // The classes first, then the chosen class's trainees: column by column, right to left.
    return { m_classes, m_newClass, m_rename, m_remove, m_members, m_trainee, m_add, m_takeOut,
        m_import, m_exit };
}

// 0 means no class is chosen. Every method that changes a class or its trainees returns early on
// 0.
qint64 ClassRosterScreen::chosenClass() const
{
    const QListWidgetItem *item = m_classes->currentItem();
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

QString ClassRosterScreen::chosenName() const
{
    const QListWidgetItem *item = m_classes->currentItem();
    return item ? item->text() : QString();
}

// Opens a connection of its own at the gate's reading location for each step. The step runs only
// when the trainee table opens and the class table exists. When that table is missing, the lambda
// still returns true, so RecordsAccess does not count it as a failure. It is reported below as
// ServerBehind instead. This returns true only when the step ran and succeeded.
bool ClassRosterScreen::work(const Step &step)
{
    TraineeDatabase trainees(TeacherGate::readingLocation());
    RecordsAccess access(trainees);
    bool tables = false;
    const RecordsAccess::Outcome outcome = access.run([&] {
        if (!trainees.openTraineeTable() || !trainees.tableExists(ClassTables::ClassTable, &tables))
            return false;
        if (!tables)
            return true;
        ClassRoster roster(trainees);
        return step(trainees, roster);
    });
    // A given-up access returns with no message of its own here.
    if (outcome == RecordsAccess::Outcome::GivenUp)
        return false;
    if (outcome == RecordsAccess::Outcome::Failed) {
        MessageBox::tell({ trainees.teacherFailureMessage() });
        return false;
    }
    // A lab's server of an earlier version, which the teacher's role may not bring up to date.
    if (!tables) {
        showUsable(false, ServerBehind);
        return false;
    }
    return true;
}

// Rebuilds the class list and chooses the class with id choose, or the first class when that id is
// absent. For example, ids 3, 7 and 9 with choose 7 select row 1. Choose 0, or a removed id,
// selects row 0. An empty list selects row -1. Returns whether the classes were read.
bool ClassRosterScreen::readClasses(qint64 choose)
{
    QVector<ClassRoster::Class> classes;
    const bool read
        = work([&](TraineeDatabase &, ClassRoster &roster) { return roster.classes(&classes); });
    if (!read)
        classes.clear();
    // Signals are blocked so that clearing and refilling the list does not trigger a members read
    // for each current-row change. readMembers() below runs exactly once.
    const QSignalBlocker blocked(m_classes);
    m_classes->clear();
    int chosen = classes.isEmpty() ? -1 : 0;
    for (const ClassRoster::Class &each : std::as_const(classes)) {
        auto *item = new QListWidgetItem(each.name, m_classes);
        item->setData(Qt::UserRole, each.id);
        if (each.id == choose)
            chosen = m_classes->count() - 1;
    }
    m_classes->setCurrentRow(chosen);
    // The empty-list hint shows only after a read that succeeded, and only when no message such as
    // a removal's is already in the status.
    if (read && classes.isEmpty() && m_status->text().isEmpty())
        say(NoClassesCaption);
    readMembers();
    enableButtons();
    return read;
}

// With no class chosen, the members list is cleared and no records are read.
void ClassRosterScreen::readMembers()
{
    const qint64 id = chosenClass();
    QStringList names;
    // When the read fails, the list shows no names at all.
    if (id != 0 && !work([&](TraineeDatabase &, ClassRoster &roster) {
            return roster.members(id, &names);
        }))
        names.clear();
    const QString caption = id == 0
        ? MembersCaption
        : MembersCaption + QLatin1Char(' ') + Bidi::isolated(chosenName());
    m_membersCaption->setText(caption);
    m_membersCaption->setAccessibleName(caption);
    m_members->setAccessibleName(caption);
    // Signals are blocked while the list is refilled. The first member is made current, or none
    // for an empty class, and enableButtons() then runs once.
    const QSignalBlocker blocked(m_members);
    m_members->clear();
    m_members->addItems(names);
    m_members->setCurrentRow(names.isEmpty() ? -1 : 0);
    enableButtons();
}

// Fills the completer with every trainee name in the records. When the read fails, it offers none.
void ClassRosterScreen::readNames()
{
    std::optional<QStringList> names;
    if (!work([&](TraineeDatabase &trainees, ClassRoster &) {
            names = TraineeNames::read(trainees);
            return names.has_value();
        }))
        names.reset();
    static_cast<QStringListModel *>(m_names->model())->setStringList(names.value_or(QStringList()));
}

// Either shows every control and label, or hides all but the exit, the status and the state panel,
// which then holds why.
void ClassRosterScreen::showUsable(bool usable, const QString &why)
{
    for (QWidget *control : tabStops()) {
        if (control != m_exit)
            control->setVisible(usable);
    }
    for (QLabel *label : findChildren<QLabel *>()) {
        if (label != m_state && label != m_status)
            label->setVisible(usable);
    }
    m_state->setText(why);
    m_state->setAccessibleName(why);
    m_state->setVisible(!usable);
    // Focus moves to the exit, the one control left that can take keys.
    if (!usable)
        m_exit->setFocus();
}

// Rename, remove and import need a chosen class. Add also needs a name with some non-space
// character. Take out also needs a current member.
void ClassRosterScreen::enableButtons()
{
    const bool chosen = chosenClass() != 0;
    m_rename->setEnabled(chosen);
    m_remove->setEnabled(chosen);
    m_add->setEnabled(chosen && !m_trainee->text().trimmed().isEmpty());
    m_takeOut->setEnabled(chosen && m_members->currentItem());
    m_import->setEnabled(chosen);
}

void ClassRosterScreen::say(const QString &text)
{
    // The accessible name follows the text, so a screen reader gives the same message.
    m_status->setText(text);
    m_status->setAccessibleName(text);
}

// Turns a roster outcome into what the teacher sees, and returns true only for Done. An existing
// member gets only a status line. Every other refusal gets a message box. The reason falls back to
// Blank when refusal() gives none.
bool ClassRosterScreen::told(
    ClassRoster::Outcome outcome, const QString &name, std::optional<RosterReport::Reason> reason)
{
    switch (outcome) {
    case ClassRoster::Outcome::Done:
        return true;
    case ClassRoster::Outcome::AlreadyThere:
        say(QStringLiteral("%1 في الصف من قبل").arg(quoted(name)));
        return false;
    case ClassRoster::Outcome::NameTaken:
        MessageBox::tell({ QStringLiteral("في السجلات صف اسمه %1، فاختر اسمًا غيره.")
                               .arg(quoted(TraineeName::trimmed(name))) });
        return false;
    case ClassRoster::Outcome::NoSuchClass:
        MessageBox::tell({ QStringLiteral("لم يعد هذا الصف في السجلات.") });
        // The class is gone, so the list is read again, and the first class that remains is
        // chosen.
        readClasses(0);
        return false;
    case ClassRoster::Outcome::BadName:
        MessageBox::tell(
            { QStringLiteral("لا يصلح هذا الاسم: %1.")
                    .arg(RosterReportText::reason(reason.value_or(RosterReport::Reason::Blank))) });
        return false;
    case ClassRoster::Outcome::Failed:
        // Told by work(): the step failed with the records' failure.
        return false;
    }
    // Reached only by an outcome value outside the cases above, and treated as a refusal.
    return false;
}

// A blank answer, including a cancelled dialog, does nothing.
void ClassRosterScreen::makeClass()
{
    const QString name = TextInputDialog::ask(NewClassPrompt, NewClassCaption, QString());
    if (TraineeName::isBlank(name))
        return;
    qint64 id = 0;
    ClassRoster::Outcome outcome = ClassRoster::Outcome::Failed;
    std::optional<RosterReport::Reason> reason;
    // The step returns true for every outcome except Failed. That keeps work()'s failure message
    // for the records' own failures, and refusals reach told() instead. The refusal reason is
    // asked for over the same connection.
    if (!work([&](TraineeDatabase &, ClassRoster &roster) {
            outcome = roster.make(name, &id);
            reason = roster.refusal(name);
            return outcome != ClassRoster::Outcome::Failed;
        })
        || !told(outcome, name, reason))
        return;
    say(QStringLiteral("أُنشئ الصف %1").arg(quoted(TraineeName::trimmed(name))));
    // The list is read again with the new id, so the new class becomes the chosen one.
    readClasses(id);
    m_classes->setFocus();
}

void ClassRosterScreen::renameClass()
{
    const qint64 id = chosenClass();
    if (id == 0)
        return;
    // The dialog starts from the current name, for editing.
    const QString name = TextInputDialog::ask(RenamePrompt, RenameCaption, chosenName());
    if (TraineeName::isBlank(name))
        return;
    ClassRoster::Outcome outcome = ClassRoster::Outcome::Failed;
    std::optional<RosterReport::Reason> reason;
    if (!work([&](TraineeDatabase &, ClassRoster &roster) {
            outcome = roster.rename(id, name);
            reason = roster.refusal(name);
            return outcome != ClassRoster::Outcome::Failed;
        })
        || !told(outcome, name, reason))
        return;
    say(QStringLiteral("صار اسم الصف %1").arg(quoted(TraineeName::trimmed(name))));
    // Reading again with the same id keeps the renamed class chosen, wherever its new name places
    // it in the list.
    readClasses(id);
    m_classes->setFocus();
}

void ClassRosterScreen::removeClass()
{
    const qint64 id = chosenClass();
    if (id == 0)
        return;
    const QString name = chosenName();
    // Asks first. The second line tells the teacher that the class's trainees and their records
    // remain.
    if (!MessageBox::ask({ QStringLiteral("أتحذف الصف %1؟").arg(quoted(name)),
            QStringLiteral("يبقى متدرّبوه وسجلاتهم كما هي.") }))
        return;
    ClassRoster::Outcome outcome = ClassRoster::Outcome::Failed;
    if (!work([&](TraineeDatabase &, ClassRoster &roster) {
            outcome = roster.remove(id);
            return outcome != ClassRoster::Outcome::Failed;
        })
        || !told(outcome, name))
        return;
    say(QStringLiteral("حُذف الصف %1").arg(quoted(name)));
    // The removed class is gone from the list, so the first class that remains is chosen.
    readClasses(0);
    m_classes->setFocus();
}

void ClassRosterScreen::addTrainee()
{
    const qint64 id = chosenClass();
    // The name goes to the roster untrimmed. Only the confirmation shows it trimmed.
    const QString name = m_trainee->text();
    if (id == 0 || TraineeName::isBlank(name))
        return;
    bool newTrainee = false;
    ClassRoster::Outcome outcome = ClassRoster::Outcome::Failed;
    std::optional<RosterReport::Reason> reason;
    if (!work([&](TraineeDatabase &, ClassRoster &roster) {
            // newTrainee is set when the name was not yet in the records. Only then is the
            // completer's list read again.
            outcome = roster.addTrainee(id, name, &newTrainee);
            reason = roster.refusal(name);
            return outcome != ClassRoster::Outcome::Failed;
        }))
        return;
    const QString shown = quoted(TraineeName::trimmed(name));
    if (told(outcome, name, reason)) {
        say(newTrainee
                ? QStringLiteral("أُضيف %1 إلى الصف، وهو اسم جديد في سجل المتدربين").arg(shown)
                : QStringLiteral("أُضيف %1 إلى الصف").arg(shown));
        m_trainee->clear();
        readMembers();
        if (newTrainee)
            readNames();
    } else if (outcome != ClassRoster::Outcome::AlreadyThere) {
        return;
    }
    m_trainee->setFocus();
}

void ClassRosterScreen::takeOutTrainee()
{
    const qint64 id = chosenClass();
    const QListWidgetItem *item = m_members->currentItem();
    if (id == 0 || !item)
        return;
    const QString name = item->text();
    // The row is taken before the list is read again, so the keys can stay at the same place.
    const int row = m_members->currentRow();
    ClassRoster::Outcome outcome = ClassRoster::Outcome::Failed;
    if (!work([&](TraineeDatabase &, ClassRoster &roster) {
            outcome = roster.removeTrainee(id, name);
            return outcome != ClassRoster::Outcome::Failed;
        })
        || !told(outcome, name))
        return;
    say(QStringLiteral("أُخرج %1 من الصف، وبقي في سجل المتدربين").arg(quoted(name)));
    readMembers();
    // The keys stay where the name was, on the next one.
    m_members->setCurrentRow(std::min(row, m_members->count() - 1));
    m_members->setFocus();
}

void ClassRosterScreen::importRoster()
{
    const qint64 id = chosenClass();
    if (id == 0)
        return;
    // An empty path means the dialog was cancelled.
    const QString path = m_askPath(this);
    if (path.isEmpty())
        return;
    RosterReport report;
    RosterImport::Outcome outcome = RosterImport::Outcome::Failed;
    if (!work([&](TraineeDatabase &, ClassRoster &roster) {
            outcome = RosterImport(roster).importFile(id, path, &report);
            return outcome != RosterImport::Outcome::Failed;
        }))
        return;
    // Any outcome other than Done refuses the whole file with a message. A class removed meanwhile
    // also causes the class list to be read again.
    if (outcome != RosterImport::Outcome::Done) {
        MessageBox::tell({ RosterReportText::refusedFile(outcome) });
        if (outcome == RosterImport::Outcome::NoSuchClass)
            readClasses(0);
        return;
    }
    say(QStringLiteral("استُورد إلى الصف %1 من %2")
            .arg(quoted(chosenName()), Bidi::isolated(QFileInfo(path).fileName())));
    readMembers();
    // The completer is read again only when the import added new names to the records.
    if (!report.newTrainees.isEmpty())
        readNames();
    // The report's lines follow the status line, in a box of their own.
    MessageBox::tell(RosterReportText::lines(report));
}

void ClassRosterScreen::leave()
{
    stage().close(this);
    // When this screen was opened over the class overview, closing it returns there, and
    // openClasses() has set the overview to read again on activation. When nothing is left
    // underneath, the overview opens in its place.
    if (!stage().current())
        stage().open(ScreenId::ClassOverview, Stage::Opening::Instead);
}

bool ClassRosterScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Enter moves on to the name box only when a class is chosen. Otherwise the list handles
        // the key itself.
        if (watched == m_classes && enter && chosenClass() != 0) {
            // On to the class's trainees: the name of the next one to add.
            m_trainee->setFocus();
            return true;
        }
        // Delete is consumed even with no class chosen. removeClass() then returns at id 0, and it
        // asks for confirmation before removing anything.
        if (watched == m_classes && key == Qt::Key_Delete) {
            removeClass();
            return true;
        }
        if (watched == m_members && key == Qt::Key_Delete) {
            takeOutTrainee();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}
