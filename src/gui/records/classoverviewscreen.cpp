// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classoverviewscreen.h"

#include "classoverview.h"
#include "classoverviewmodel.h"
#include "classoverviewprintout.h"
#include "classroster.h"
#include "classtables.h"
#include "imagehotspot.h"
#include "messagebox.h"
#include "pageframe.h"
#include "printchoices.h"
#include "recordsaccess.h"
#include "recordslook.h"
#include "reportscreen.h"
#include "scorestripdelegate.h"
#include "stage.h"
#include "tableprintout.h"
#include "teachergate.h"
#include "theme.h"
#include "traineedatabase.h"
#include "trendsparklinedelegate.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QThread>

const QString ClassOverviewScreen::Title = QStringLiteral("نظرة على الصف");
const QString ClassOverviewScreen::FilterCaption = QStringLiteral("ابحث بالاسم:");
const QString ClassOverviewScreen::SortCaption = QStringLiteral("ترتيب حسب:");
const QString ClassOverviewScreen::ReadingCaption = QStringLiteral("جارٍ قراءة سجلات الصف…");
const QString ClassOverviewScreen::EmptyCaption
    = QStringLiteral("لا متدرّبين في السجلات بعد: يظهر هنا كل من يدخل باسمه ويتدرّب");
const QString ClassOverviewScreen::NoMatchCaption = QStringLiteral("لا اسم يطابق ما كُتب في البحث");
const QString ClassOverviewScreen::AscendingCaption = QStringLiteral("تصاعدي");
const QString ClassOverviewScreen::DescendingCaption = QStringLiteral("تنازلي");
const QString ClassOverviewScreen::ClassCaption = QStringLiteral("الصف:");
const QString ClassOverviewScreen::EveryoneCaption = QStringLiteral("كل المتدربين");
const QString ClassOverviewScreen::ClassesCaption = QStringLiteral("الصفوف");
const QString ClassOverviewScreen::AssignmentsCaption = QStringLiteral("الواجبات");
const QString ClassOverviewScreen::EmptyClassCaption
    = QStringLiteral("لا متدرّبين في هذا الصف بعد: يُضافون إليه من «الصفوف»");

// What the reading thread hands the screen: read on that thread, then only on the screen's.
struct ClassOverviewScreen::Reading
{
    bool done = false;
    QVector<ClassOverviewRow> rows;
    // Every class by id and name: none in records from before the classes.
    QVector<QPair<qint64, QString>> classes;
    // The class asked for was gone: every trainee was read instead.
    bool classGone = false;
    QString failure;
};

ClassOverviewScreen::ClassOverviewScreen(Stage &stage)
    : Screen(stage, ScreenId::ClassOverview, QStringLiteral(":/assets/classoverview.svg"))
    , m_model(new ClassOverviewModel(this))
{
    // Beside the title: the name box.
    auto *filterCaption = RecordsLook::caption(
        QStringLiteral("LblFilter"), FilterCaption, QRect(276, 24, 104, 32), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("TxtFilter"));
    m_filter->setGeometry(158, 24, 114, 32);
    m_filter->setFont(Theme::font(Theme::ArabicTransparent, 12, true));
    m_filter->setLayoutDirection(Qt::RightToLeft);
    m_filter->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_filter->setClearButtonEnabled(true);
    m_filter->setAccessibleName(FilterCaption);
    m_filter->setStyleSheet(RecordsLook::fieldStyle("QLineEdit"));
    filterCaption->setBuddy(m_filter);

    // Beside the name box: the class as shown, printed or saved as PDF.
    const auto smallButton = [this, &stage](
                                 const QString &name, const QString &text, int left, int width) {
        QPushButton *button = Theme::makeButton(Theme::ButtonLook::Navy, name, text,
            Theme::font(Theme::ArabicTransparent, 11, true), QRect(left, 24, width, 32), this);
        button->setAccessibleName(text);
        button->setCursor(stage.handCursor());
        return button;
    };
    m_print = smallButton(QStringLiteral("cmdPrint"), PrintChoices::PrintCaption, 102, 52);
    m_savePdf = smallButton(QStringLiteral("cmdSavePdf"), PrintChoices::SavePdfCaption, 20, 78);
    m_askPrinter = PrintChoices::askPrinter;
    m_askSavePath = PrintChoices::askSavePath;

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("TblClass"));
    // Under the title, a row of its own for the class box, so that the name box and the
    // printing beside the title keep their room.
    m_table->setGeometry(22, 122, 756, 390);
    m_table->setAccessibleName(Title);
    m_table->setLayoutDirection(Qt::RightToLeft);
    m_table->setModel(m_model);
    m_table->setFont(Theme::font(Theme::ArabicTransparent, 11, true));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control; the arrows move between the cells.
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    // A long name loses its end, never the given name it starts with, in either script.
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setSortingEnabled(true);
    m_table->setItemDelegateForColumn(
        ClassOverviewModel::BestScores, new ScoreStripDelegate(m_table));
    m_table->setItemDelegateForColumn(
        ClassOverviewModel::Trend, new TrendSparklineDelegate(m_table));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(26);
    QHeaderView *header = m_table->horizontalHeader();
    header->setFont(RecordsLook::headingFont(12));
    header->setFixedHeight(40);
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setMinimumSectionSize(30);
    const int widths[ClassOverviewModel::ColumnCount] = { 132, 42, 262, 50, 50, 74, 56, 74 };
    for (int column = 0; column < ClassOverviewModel::ColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, widths[column]);
    }
    header->setStretchLastSection(true);
    m_table->setStyleSheet(RecordsLook::viewStyle("QTableView"));
    m_table->installEventFilter(this);

    m_state = new QLabel(ReadingCaption, this);
    m_state->setObjectName(QStringLiteral("LblState"));
    m_state->setGeometry(60, 230, 680, 120);
    m_state->setFont(Theme::font(Theme::ArabicTransparent, 13, true));
    m_state->setLayoutDirection(Qt::RightToLeft);
    m_state->setAlignment(Qt::AlignCenter);
    m_state->setWordWrap(true);
    m_state->setStyleSheet(Theme::captionStyle(Theme::QuietInk));
    m_state->setAccessibleName(ReadingCaption);

    // Under the table: the progress of the trainee on the current row, how many trainees show,
    // the sort, and the exit.
    m_progress = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("cmdProgress"),
        ReportScreen::ProgressCaption, Theme::font(Theme::ArabicTransparent, 12, true),
        QRect(612, 529, 172, 31), this);
    m_progress->setCursor(stage.handCursor());
    m_progress->setEnabled(false);

    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("LblCount"));
    m_count->setGeometry(452, 529, 150, 31);
    m_count->setFont(Theme::font(Theme::ArabicTransparent, 11, true));
    m_count->setLayoutDirection(Qt::RightToLeft);
    m_count->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_count->setStyleSheet(Theme::captionStyle());

    auto *sortCaption = RecordsLook::caption(
        QStringLiteral("LblSort"), SortCaption, QRect(366, 529, 80, 31), this);
    m_sortColumn = new QComboBox(this);
    m_sortColumn->setObjectName(QStringLiteral("CmbSort"));
    m_sortColumn->setGeometry(196, 529, 166, 31);
    m_sortColumn->setFont(Theme::font(Theme::ArabicTransparent, 11, true));
    m_sortColumn->setLayoutDirection(Qt::RightToLeft);
    m_sortColumn->setAccessibleName(SortCaption);
    for (int column = 0; column < ClassOverviewModel::ColumnCount; ++column)
        m_sortColumn->addItem(ClassOverviewModel::columnTitle(column));
    m_sortColumn->setStyleSheet(RecordsLook::fieldStyle("QComboBox"));
    sortCaption->setBuddy(m_sortColumn);

    m_sortOrder = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("cmdSortOrder"),
        AscendingCaption, Theme::font(Theme::ArabicTransparent, 11, true),
        QRect(192 - 72, 529, 68, 31), this);
    m_sortOrder->setCursor(stage.handCursor());

    // Under the title: which class shows, and the classes screen.
    auto *classCaption = RecordsLook::caption(
        QStringLiteral("LblClass"), ClassCaption, QRect(712, 76, 66, 32), this);
    m_class = new QComboBox(this);
    m_class->setObjectName(QStringLiteral("CmbClass"));
    m_class->setGeometry(520, 76, 188, 32);
    m_class->setFont(Theme::font(Theme::ArabicTransparent, 11, true));
    m_class->setLayoutDirection(Qt::RightToLeft);
    m_class->setAccessibleName(ClassCaption);
    m_class->setStyleSheet(RecordsLook::fieldStyle("QComboBox"));
    m_class->addItem(EveryoneCaption, qint64(0));
    classCaption->setBuddy(m_class);
    m_classes
        = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("CmdClasses"), ClassesCaption,
            Theme::font(Theme::ArabicTransparent, 11, true), QRect(404, 76, 108, 32), this);
    m_classes->setAccessibleName(ClassesCaption);
    m_classes->setCursor(stage.handCursor());
    m_assignments = Theme::makeButton(Theme::ButtonLook::Navy, QStringLiteral("CmdAssignments"),
        AssignmentsCaption, Theme::font(Theme::ArabicTransparent, 11, true),
        QRect(288, 76, 108, 32), this);
    m_assignments->setAccessibleName(AssignmentsCaption);
    m_assignments->setCursor(stage.handCursor());

    m_exit = new ImageHotspot(
        QStringLiteral("ImgExitClick"), QRect(16, 529, 96, 31), QStringLiteral("خروج"), this);
    m_exit->setCursor(stage.handCursor());

    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_model->setFilter(text);
        // The keys stay on a row the teacher can open.
        if (!m_table->currentIndex().isValid() && m_model->rowCount() > 0)
            m_table->setCurrentIndex(m_model->index(0, ClassOverviewModel::Name));
        showState();
    });
    connect(
        header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
            // The model has sorted itself: the sort box follows.
            const QSignalBlocker blocked(m_sortColumn);
            m_sortColumn->setCurrentIndex(column);
            m_sortOrder->setText(
                order == Qt::AscendingOrder ? AscendingCaption : DescendingCaption);
            m_sortOrder->setAccessibleName(m_sortOrder->text());
        });
    connect(m_sortColumn, qOverload<int>(&QComboBox::currentIndexChanged), this,
        [this](int column) { sortBy(column, m_model->sortOrder()); });
    connect(m_sortOrder, &QPushButton::clicked, this, [this] {
        sortBy(m_model->sortColumn(),
            m_model->sortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    connect(m_table, &QAbstractItemView::activated, this, &ClassOverviewScreen::openProgress);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex &current) { m_progress->setEnabled(current.isValid()); });
    connect(m_progress, &QPushButton::clicked, this, &ClassOverviewScreen::openProgress);
    connect(m_class, qOverload<int>(&QComboBox::activated), this,
        [this](int index) { chooseClass(m_class->itemData(index).toLongLong()); });
    connect(m_classes, &QPushButton::clicked, this, &ClassOverviewScreen::openClasses);
    connect(m_assignments, &QPushButton::clicked, this, &ClassOverviewScreen::openAssignments);
    connect(m_exit, &QAbstractButton::clicked, this, &ClassOverviewScreen::leave);
    setExit(m_exit);
    connect(m_print, &QPushButton::clicked, this, &ClassOverviewScreen::print);
    connect(m_savePdf, &QPushButton::clicked, this, &ClassOverviewScreen::saveAsPdf);
    header->setSortIndicator(ClassOverviewModel::Name, Qt::AscendingOrder);
    setFocusProxy(m_table);
    showState();
}

ClassOverviewScreen::~ClassOverviewScreen()
{
    // The reading ends within the records' own time limits; it owns nothing of the screen.
    if (m_worker)
        m_worker->wait();
}

void ClassOverviewScreen::activate()
{
    stage().applyHandCursor(m_exit);
    stage().applyHandCursor(m_progress);
    stage().applyHandCursor(m_sortOrder);
    stage().applyHandCursor(m_print);
    stage().applyHandCursor(m_savePdf);
    stage().applyHandCursor(m_classes);
    stage().applyHandCursor(m_assignments);
    // Read once; again after the classes screen, which may have changed the classes.
    if (m_worker && !m_classesOpened)
        return;
    m_classesOpened = false;
    startReading();
}

void ClassOverviewScreen::chooseClass(qint64 classId)
{
    m_classId = classId;
    const int index = m_class->findData(classId);
    if (index >= 0) {
        // The box's own signal would ask for the same reading a second time.
        const QSignalBlocker quiet(m_class);
        m_class->setCurrentIndex(index);
    }
    startReading();
}

void ClassOverviewScreen::startReading()
{
    // The class is the teacher's: shown to no one else, however the screen was reached.
    if (!TeacherGate::isOpen()) {
        m_read = true;
        m_failure = TeacherGate::TeacherOnly;
        m_model->setRows({});
        showState();
        return;
    }
    // One reading at a time: the last choice is read when the one under way ends.
    if (m_worker && m_worker->isRunning()) {
        m_readAgain = true;
        return;
    }
    if (m_worker)
        m_worker->wait();
    m_read = false;
    m_failure.clear();
    showState();
    m_reading = std::make_shared<Reading>();
    const RecordsLocation records = TeacherGate::readingLocation();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_worker.reset(QThread::create([reading = m_reading, records, now, classId = m_classId] {
        TraineeDatabase trainees(records);
        // Nothing is made on the way: without a trainee file there is no class to show.
        if (!trainees.exists()) {
            reading->done = true;
            return;
        }
        trainees.setReadOnlyUse();
        trainees.setStatementLimit(ClassOverview::StatementLimitMs);
        ClassOverview overview(trainees);
        bool tables = false;
        QVector<ClassRoster::Class> classes;
        reading->done = trainees.openTraineeTable()
            && trainees.tableExists(ClassTables::ClassTable, &tables)
            && (!tables || ClassRoster(trainees).classes(&classes));
        for (const ClassRoster::Class &each : std::as_const(classes))
            reading->classes.append({ each.id, each.name });
        if (reading->done && classId != 0) {
            const ClassOverview::Outcome outcome = overview.readClass(classId, now, &reading->rows);
            reading->done = outcome != ClassOverview::Outcome::Failed;
            reading->classGone = outcome == ClassOverview::Outcome::NoSuchClass;
        }
        if (reading->done && (classId == 0 || reading->classGone))
            reading->done = overview.read(now, &reading->rows);
        if (!reading->done)
            reading->failure = trainees.teacherFailureMessage();
        trainees.close();
    }));
    connect(m_worker.get(), &QThread::finished, this, &ClassOverviewScreen::showReading);
    m_worker->start();
}

void ClassOverviewScreen::showReading()
{
    if (m_readAgain) {
        m_readAgain = false;
        startReading();
        return;
    }
    m_read = true;
    m_failure = m_reading->failure;
    // A class removed meanwhile: everyone shows, and the class box says so.
    if (m_reading->classGone)
        m_classId = 0;
    showClasses(m_reading->classes);
    m_model->setRows(m_reading->rows);
    m_reading.reset();
    showState();
    if (m_model->rowCount() > 0 && !m_table->currentIndex().isValid())
        m_table->setCurrentIndex(m_model->index(0, ClassOverviewModel::Name));
    Q_EMIT read();
}

void ClassOverviewScreen::showClasses(const QVector<QPair<qint64, QString>> &classes)
{
    const QSignalBlocker blocked(m_class);
    m_class->clear();
    m_class->addItem(EveryoneCaption, qint64(0));
    for (const auto &each : classes)
        m_class->addItem(each.second, each.first);
    // A class that is gone leaves everyone shown.
    m_class->setCurrentIndex(std::max(0, m_class->findData(m_classId)));
    m_classId = m_class->currentData().toLongLong();
    m_class->setAccessibleDescription(m_class->currentText());
}

QString ClassOverviewScreen::chosenName() const
{
    return m_classId == 0 ? QString() : m_class->currentText();
}

void ClassOverviewScreen::openClasses()
{
    if (!TeacherGate::admit())
        return;
    m_classesOpened = true;
    // The overview stays open behind, read again on the way back; the class it shows is the
    // one chosen there.
    stage().open(ScreenId::ClassRoster, Stage::Opening::Over, ScreenRequest::classOf(m_classId));
}

void ClassOverviewScreen::openAssignments()
{
    if (!TeacherGate::admit())
        return;
    // The work of the class shown, or of the first class when everyone is.
    stage().open(ScreenId::Assignments, Stage::Opening::Over, ScreenRequest::classOf(m_classId));
}

void ClassOverviewScreen::showState()
{
    const int shown = m_model->rowCount();
    const int all = m_model->traineeCount();
    QString state;
    if (!m_read)
        state = ReadingCaption;
    else if (!m_failure.isEmpty())
        state = m_failure;
    else if (all == 0)
        state = m_classId == 0 ? EmptyCaption : EmptyClassCaption;
    else if (shown == 0)
        state = NoMatchCaption;
    m_state->setText(state);
    m_state->setAccessibleName(state);
    m_state->setVisible(!state.isEmpty());
    m_count->setText(shown == all ? QStringLiteral("المتدرّبون: %1").arg(all)
                                  : QStringLiteral("المتدرّبون: %1 من %2").arg(shown).arg(all));
    m_count->setAccessibleName(m_count->text());
    m_progress->setEnabled(m_table->currentIndex().isValid());
    m_print->setEnabled(shown > 0);
    m_savePdf->setEnabled(shown > 0);
}

void ClassOverviewScreen::print()
{
    if (m_model->rowCount() == 0)
        return;
    TablePrintout printout(ClassOverviewPrintout::titleOf(chosenName()),
        ClassOverviewPrintout::table(*m_model), QPageLayout::Landscape);
    tell(PrintChoices::print(printout, RecordsAccess::pageFrame(), this, m_askPrinter));
}

void ClassOverviewScreen::saveAsPdf()
{
    if (m_model->rowCount() == 0)
        return;
    TablePrintout printout(ClassOverviewPrintout::titleOf(chosenName()),
        ClassOverviewPrintout::table(*m_model), QPageLayout::Landscape);
    // The date first: after an Arabic word, a number in a name field read left to right is
    // carried into the word's right-to-left run, and the date would show reversed.
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    tell(PrintChoices::savePdf(printout, RecordsAccess::pageFrame(), this,
        m_classId == 0 ? QStringLiteral("%1-الصف.pdf").arg(date)
                       : date + QLatin1Char('-')
                + PrintChoices::fileName(QStringLiteral("الصف"), chosenName()),
        m_askSavePath));
}

void ClassOverviewScreen::tell(const QString &message)
{
    if (!message.isEmpty())
        MessageBox::tell({ message });
}

void ClassOverviewScreen::sortBy(int column, Qt::SortOrder order)
{
    // Through the heading, which sorts the model and shows the arrow.
    m_table->horizontalHeader()->setSortIndicator(column, order);
}

void ClassOverviewScreen::openProgress()
{
    const QString trainee = m_model->traineeAt(m_table->currentIndex().row());
    if (trainee.isEmpty())
        return;
    // The overview stays open behind, with its sort and search, for the way back.
    stage().open(ScreenId::Progress, Stage::Opening::Over, ScreenRequest::progressOf(trainee));
}

void ClassOverviewScreen::leave()
{
    stage().close(this);
    if (!stage().current())
        stage().open(ScreenId::Report, Stage::Opening::Instead);
}

bool ClassOverviewScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on the table opens the trainee's progress, as a double click does; the table would
    // otherwise keep it.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openProgress();
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}
