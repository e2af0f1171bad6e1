// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hubscreen.h"

#include "appstate.h"
#include "assignment.h"
#include "clickablelabel.h"
#include "dictationrecordings.h"
#include "gamewordlists.h"
#include "hovercaption.h"
#include "hubassignments.h"
#include "imagehotspot.h"
#include "lessoncatalogue.h"
#include "lessondescriptions.h"
#include "lessonstatemark.h"
#include "mainmenuscreen.h"
#include "messagebox.h"
#include "readingorder.h"
#include "recordslocation.h"
#include "shrinktofitlabel.h"
#include "stage.h"
#include "targetspeed.h"
#include "textinputdialog.h"
#include "theme.h"
#include "twips.h"
#include "voiceguide.h"
#include "voicescript.h"

#include <QDate>
#include <QFontMetrics>
#include <QPushButton>

const QString HubScreen::LockedLessonTip
    = QStringLiteral("يجب عليك إنهاء المرحلة السابقة قبل أن تبدأ  بالمرحلة الجديدة");
const QString HubScreen::LessonLockNote
    = QStringLiteral("لا يمكنك الانتقال إلى مستوى جديد دون النجاح في المستوى الذي يسبقه");
const QString HubScreen::ReportCaption = QStringLiteral("تقارير الطلاب");
const QString HubScreen::ProgressCaption = QStringLiteral("تقدمي");
const QString HubScreen::TraineeCaption = QStringLiteral("المتدرّب: %1");
const QString HubScreen::VisitorCaption = QStringLiteral("تتدرّب كزائر");
const QString HubScreen::TargetSpeedCaption = QStringLiteral("السرعة المستهدفة: %1 حرف/دقيقة");
const QString HubScreen::TargetSpeedHint = QStringLiteral("السرعة المستهدفة") + QChar(10)
    + QChar(10) + QStringLiteral("اضغط لتغييرها،") + QChar(10)
    + QStringLiteral("وتُقاس عليها الدروس واختبارات النجاح");

namespace {

constexpr int HighestLesson = LessonCatalogue::LessonCount;
constexpr std::array LessonTops { 1200, 1725, 2250, 2760, 3255, 3795, 4320, 4860, 5355, 5880, 6375,
    6915, 7425, 7890 };
static_assert(LessonTops.size() == HighestLesson, "one button per lesson");

// The lesson marks stand in the margin right of the lessons' panel, where reading starts.
constexpr int MarkLeft = 737;
constexpr int MarkWidth = 58;
constexpr int MarkHeight = 21;

// Who is practising: between the exit and the progress buttons, under the panel.
const QRect TraineeGeometry(190, 530, 180, 28);

// The pupil's assignments: in the description panel, under its hint, while no lesson is described.
const QRect AssignmentsGeometry(40, 222, 470, 198);

// At the foot of the description panel, below the longest description.
const QRect TargetSpeedGeometry(126, 474, 310, 30);

// The description grows leftwards from here; the panel drawn behind it starts at DescriptionLeft.
constexpr int DescriptionTop = 3600;
constexpr int DescriptionRight = 7620;
constexpr int DescriptionLeft = 450;

} // namespace

HubScreen::HubScreen(Stage &stage)
    : Screen(stage, ScreenId::Hub, QStringLiteral(":/assets/hub.svg"))
{
    auto *descriptions = new HoverCaption(
        this, [this](const QString &caption) { showDescription(caption); },
        HoverCaption::OnBackground::Clear);
    for (int lesson = 1; lesson <= HighestLesson; ++lesson) {
        auto *button = new ImageHotspot(QStringLiteral("ImgLessons%1").arg(lesson),
            twipsRect(8400, LessonTops[lesson - 1], 2415, 375), LessonDescriptions::title(lesson),
            this);
        descriptions->watch(button, displayedDescription(lesson));
        connect(button, &QAbstractButton::clicked, this, [this, lesson] { openLesson(lesson); });
        m_lessons[lesson - 1] = button;
        QRect mark(MarkLeft, 0, MarkWidth, MarkHeight);
        mark.moveCenter(QPoint(mark.center().x(), button->geometry().center().y()));
        m_lessonMarks[lesson - 1]
            = new LessonStateMark(QStringLiteral("LessonMark%1").arg(lesson), mark, this);
    }
    m_exercises = new ImageHotspot(QStringLiteral("ImgExClick"), twipsRect(5640, 1680, 2535, 420),
        QStringLiteral("تمارين"), this);
    m_tests = new ImageHotspot(QStringLiteral("ImgTestsClick"), twipsRect(3000, 1680, 2370, 450),
        QStringLiteral("اختبارات"), this);
    m_games = new ImageHotspot(QStringLiteral("ImgGamesClick"), twipsRect(240, 1680, 2460, 465),
        QStringLiteral("ألعاب"), this);
    m_exit = new ImageHotspot(QStringLiteral("ImgExitClick"), twipsRect(240, 7920, 2475, 465),
        QStringLiteral("خروج"), this);
    // Beside the panel, under the Exercises button: the trainee's own progress.
    m_progress = new ImageHotspot(QStringLiteral("ImgProgressClick"),
        twipsRect(5640, 7935, 2535, 450), ProgressCaption, this);
    // The exit button carries the hand in its own design; the other buttons are given it from here.
    m_exit->setCursor(stage.handCursor());

    // Under the description, which takes the panel while it shows.
    m_assignments = new HubAssignments(AssignmentsGeometry, this);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("LblAboutLesson"));
    m_description->setFont(descriptionFont());
    m_description->setLayoutDirection(Qt::RightToLeft);
    m_description->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    m_description->setStyleSheet(Theme::captionStyle());
    showDescription(QString());

    auto *note = new ShrinkToFitLabel(QStringLiteral("Label1"), twipsRect(600, 240, 5160, 1080),
        Theme::font(Theme::ArabicTransparent, 14.25, true), this);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    note->setLayoutDirection(Qt::RightToLeft);
    note->setStyleSheet(Theme::captionStyle());
    note->setCaption(LessonLockNote);

    m_reports = new ClickableLabel(QStringLiteral("Label2"), ReportCaption, this);
    m_reports->setGeometry(twipsRect(8940, 8385, 1470, 360));
    m_reports->setFont(Theme::font(Theme::ArabicTransparent, 11.25, true));
    m_reports->setAlignment(Qt::AlignCenter);
    m_reports->setStyleSheet(Theme::captionStyle(Qt::white));
    m_reports->setCursor(stage.handCursor());

    m_trainee = new QLabel(this);
    m_trainee->setObjectName(QStringLiteral("LblTrainee"));
    m_trainee->setGeometry(TraineeGeometry);
    m_trainee->setFont(Theme::font(Theme::ArabicTransparent, 11.25, true));
    m_trainee->setAlignment(Qt::AlignCenter);
    m_trainee->setStyleSheet(Theme::captionStyle(Qt::white));

    m_targetSpeed = new ClickableLabel(QStringLiteral("LblTargetSpeed"), QString(), this);
    m_targetSpeed->setGeometry(TargetSpeedGeometry);
    m_targetSpeed->setFont(Theme::font(Theme::ArabicTransparent, 11.25, true));
    m_targetSpeed->setAlignment(Qt::AlignCenter);
    m_targetSpeed->setLayoutDirection(Qt::RightToLeft);
    // Drawn like the hub's light buttons.
    m_targetSpeed->setStyleSheet(Theme::lightPlateStyle(QLatin1String("QLabel")));
    m_targetSpeed->setCursor(stage.handCursor());
    m_targetSpeed->setAccessibleDescription(TargetSpeedHint);
    descriptions->watch(m_targetSpeed, TargetSpeedHint);

    // The keyboard on an assignment gives the panel back to the list.
    for (QWidget *button : m_assignments->findChildren<QPushButton *>())
        descriptions->watch(button, QString());
    connect(m_assignments, &HubAssignments::chosen, this, &HubScreen::openAssignment);
    connect(m_assignments, &HubAssignments::shown, this, &HubScreen::tellAssignments);

    connect(m_exercises, &QAbstractButton::clicked, this, [this] {
        appState().selectedPassage = QStringLiteral("Exercise");
        this->stage().open(ScreenId::Dictation, Stage::Opening::Instead);
    });
    connect(m_tests, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::DictationSpeed, Stage::Opening::Instead); });
    connect(m_games, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::GameLevels, Stage::Opening::Instead); });
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::MainMenu, Stage::Opening::Instead); });
    setExit(m_exit);
    connect(m_reports, &ClickableLabel::clicked, this,
        [this] { this->stage().open(ScreenId::Report, Stage::Opening::Over); });
    connect(m_progress, &QAbstractButton::clicked, this, &HubScreen::openProgress);
    connect(m_targetSpeed, &ClickableLabel::clicked, this, &HubScreen::askTargetSpeed);
}

void HubScreen::askTargetSpeed()
{
    acceptTargetSpeedAnswer(TextInputDialog::ask(
        MainMenuScreen::SpeedPrompt, QString(), QString::number(appState().targetSpeed())));
}

void HubScreen::acceptTargetSpeedAnswer(const QString &answer)
{
    if (answer.trimmed().isEmpty())
        return;
    if (!TargetSpeed::isAcceptable(answer)) {
        MessageBox::tell({ MainMenuScreen::SpeedRefusal });
        return;
    }
    appState().targetLettersPerMinute = answer;
    showTargetSpeed();
}

void HubScreen::showTargetSpeed()
{
    const QString caption = TargetSpeedCaption.arg(appState().targetSpeed());
    m_targetSpeed->setText(caption);
    m_targetSpeed->setAccessibleName(caption);
}

void HubScreen::openProgress()
{
    // The progress of whoever is signed in; the screen tells a visitor that no attempt is kept.
    stage().open(ScreenId::Progress, Stage::Opening::Over,
        ScreenRequest::progressOf(appState().traineeName));
}

QFont HubScreen::descriptionFont() const
{
    // The design size, unless the widest description would then run off the panel in our
    // substitute face, which is wider than the one the hub was laid out for.
    const int room = twipsToPixels(DescriptionRight - DescriptionLeft);
    QFont font = Theme::font(Theme::ArabicTransparent, 18, true);
    for (qreal size = 18; size > 8; size -= 0.25) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (int lesson = 1; lesson <= HighestLesson; ++lesson) {
            for (const QString &line : displayedDescription(lesson).split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        if (widest <= room)
            break;
    }
    return font;
}

QString HubScreen::displayedDescription(int lesson)
{
    return LessonDescriptions::description(lesson).replace(QChar(13), QChar(10));
}

void HubScreen::activate()
{
    AppState &state = appState();
    const LessonProgress progress = LessonCatalogue::progress();
    const bool visitor = state.visitorMode;
    state.unlockedLevel = static_cast<qint16>(progress.hubLevel(state.unlockedLevel, visitor));

    for (int lesson = 1; lesson <= HighestLesson; ++lesson) {
        ImageHotspot *button = m_lessons[lesson - 1];
        if (progress.isOpen(lesson, state.unlockedLevel, visitor)) {
            button->setCursor(m_exit->cursor());
            button->setToolTip(QString());
        } else {
            button->setCursor(Qt::ArrowCursor);
            button->setToolTip(LockedLessonTip);
        }
    }
    for (ImageHotspot *button : { m_games, m_tests, m_exercises, m_progress })
        button->setCursor(m_exit->cursor());
    showLessonStates(progress, visitor);
    showTargetSpeed();
    m_trainee->setText(visitor || state.traineeName.isEmpty()
            ? VisitorCaption
            : TraineeCaption.arg(state.traineeName));
    // Read again each time: an attempt just made may have met one.
    if (visitor || state.traineeName.isEmpty())
        m_assignments->clear();
    else
        m_assignments->readFor(RecordsLocation::chosen(state.recordsFolder, state.recordsDatabase),
            state.traineeName, QDate::currentDate());
}

void HubScreen::tellAssignments()
{
    // The list came after the screen was laid out for the keys: Tab reaches it first now.
    ReadingOrder::apply(this, tabStops());
    if (!m_assignments->isEmpty())
        stage().voice().speak(
            { Utterance::speech(m_assignments->spoken(), Utterance::Delivery::Queue) });
}

void HubScreen::openAssignment(const Assignment &assignment)
{
    AppState &state = appState();
    switch (assignment.kind) {
    case Assignment::Kind::PassTest:
        if (!LessonCatalogue::progress().isOpen(
                assignment.item, state.unlockedLevel, state.visitorMode)) {
            openLesson(assignment.item);
            return;
        }
        state.selectedLesson = static_cast<qint16>(assignment.item);
        stage().open(ScreenId::PassTest, Stage::Opening::Over);
        return;
    case Assignment::Kind::Dictation:
        state.selectedPassage = assignment.item;
        // Any speed will do: the one read to most.
        state.dictationSpeed
            = assignment.speed.isEmpty() ? DictationRecordings::Normal : assignment.speed;
        stage().open(ScreenId::Dictation, Stage::Opening::Instead);
        return;
    case Assignment::Kind::GameLevel:
        state.gameLevelKey = GameWordLists::levelKey(assignment.item);
        stage().open(ScreenId::Game, Stage::Opening::Instead);
        return;
    case Assignment::Kind::Practice:
        // The weak keys' practice starts from the progress, which knows the keys.
        openProgress();
        return;
    }
}

void HubScreen::showLessonStates(const LessonProgress &progress, bool visitor)
{
    const AppState &state = appState();
    for (int lesson = 1; lesson <= HighestLesson; ++lesson) {
        LessonStateMark *mark = m_lessonMarks[lesson - 1];
        ImageHotspot *button = m_lessons[lesson - 1];
        const QString score = visitor ? QString() : state.traineeScores.value(lesson - 1);
        const bool scorePasses = !score.isEmpty() && LessonProgress::passes(score.toDouble());
        // A lesson behind the trainee's level was passed, even when a later retake stored less.
        const bool passed = !visitor && (scorePasses || lesson < state.unlockedLevel);
        if (!progress.isOpen(lesson, state.unlockedLevel, visitor))
            mark->showLocked();
        else if (passed)
            mark->showPassed(scorePasses ? score : QString());
        else
            mark->showOpen();
        // A passed lesson is read with its score; a locked one with its tip, which says why.
        button->setAccessibleDescription(
            mark->state() == LessonStateMark::State::Passed ? mark->accessibleName() : QString());
    }
}

void HubScreen::showDescription(const QString &caption)
{
    m_assignments->setCovered(!caption.isEmpty());
    m_description->setText(caption);
    m_description->adjustSize();
    const int right = twipsToPixels(DescriptionRight);
    m_description->move(right - m_description->width(), twipsToPixels(DescriptionTop));
}

QList<QWidget *> HubScreen::tabStops() const
{
    QList<QWidget *> stops = m_assignments->buttons();
    stops << QList<QWidget *>(m_lessons.begin(), m_lessons.end());
    stops << m_exercises << m_tests << m_games << m_targetSpeed << m_progress << m_reports
          << m_exit;
    return stops;
}

void HubScreen::openLesson(int lesson)
{
    const AppState &state = appState();
    if (!LessonCatalogue::progress().isOpen(lesson, state.unlockedLevel, state.visitorMode)) {
        // A locked lesson stays shut, and says why where the lessons are described, and aloud.
        showDescription(
            QString(LockedLessonTip).replace(QStringLiteral(" قبل "), QStringLiteral("\nقبل ")));
        stage().voice().speak(VoiceScript::message(LockedLessonTip));
        return;
    }
    appState().selectedLesson = static_cast<qint16>(lesson);
    stage().open(ScreenId::Lesson, Stage::Opening::Over);
}
