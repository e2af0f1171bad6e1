#include "frmarabiclesson.h"

#include "appstate.h"
#include "beeper.h"
#include "clickablelabel.h"
#include "frm_main.h"
#include "frm_msgbox.h"
#include "imagehotspot.h"
#include "labelfit.h"
#include "lessoncatalogue.h"
#include "stage.h"
#include "twips.h"
#include "typingbox.h"
#include "typingpanel.h"
#include "wordrowlayout.h"

#include <QLabel>
#include <QTimer>

namespace {

// Activation sets the key pictures on the keys of the drawn keyboard.
const QPoint KeyPictureOffset(30, 70);

} // namespace

const QString FrmArabicLesson::PassTestCaption = QStringLiteral("انقر هنا لاجتياز اختبار النجاح");
const QString FrmArabicLesson::PassTestNote
    = QStringLiteral("للإنتقال إلى الدرس التالي عليك اجتياز اختبار النجاح");

TypingLayout FrmArabicLesson::layout()
{
    TypingLayout layout;
    layout.keyOffset = KeyPictureOffset;
    layout.spaceBarMark = QRect(4920, 5680, 3615, 255);
    layout.fingerDots = { QPoint(4440, 6720), QPoint(4845, 6480), QPoint(5330, 6360),
        QPoint(5850, 6360), QPoint(6540, 7440), QPoint(7215, 7440), QPoint(7890, 6360),
        QPoint(8450, 6360), QPoint(8900, 6480), QPoint(9300, 6720) };
    layout.hands = QRect(4050, 6150, 6000, 1680);
    layout.wordRowFrame = QRect(2640, 375, 8880, 570);
    // The word labels take the frame's Top.
    layout.wordAnchor = QPoint(WordRowLayout::LessonAnchorLeft, 375);
    layout.echo = QRect(2640, 1170, 8880, 570);
    layout.typingBox = QRect(100000, 4920, 8655, 495);
    layout.sentencesCaption = QPoint(9840, 2280);
    layout.sentencesValue = QPoint(8850, 2280);
    layout.wordSpeedCaption = QPoint(3840, 2280);
    layout.wordSpeedValue = QPoint(2850, 2280);
    layout.errorsCaption = QPoint(10080, 3120);
    layout.errorsValue = QPoint(8850, 3120);
    layout.letterSpeedCaption = QPoint(3840, 3120);
    layout.letterSpeedValue = QPoint(2850, 3120);
    layout.countersRight = 11640;
    layout.help = QRect(120, 840, 2055, 5580);
    layout.clock = QRect(480, 6960, 1320, 555);
    layout.nextLetterCaption = QPoint(5760, 7920);
    layout.nextLetterCaptionRoom = 3150;
    layout.nextLetter = QRect(3240, 7920, 2340, 420);
    return layout;
}

FrmArabicLesson::FrmArabicLesson(Stage &stage)
    : Screen(
        stage, QStringLiteral("FrmArabicLesson"), QStringLiteral(":/assets/FrmArabicLesson.svg"))
    , m_exercise(TypingVariant::lesson())
{
    const int lesson = appState().SelectedLesson;
    m_sentences = LessonCatalogue::sentences(lesson);

    QFont wordFont(QStringLiteral("Simplified Arabic"));
    wordFont.setBold(true);
    wordFont.setPointSize(WordRowLayout::lessonPointSize(lesson));
    m_panel = new TypingPanel(this, layout(), wordFont);
    connect(
        m_panel->typingBox(), &TypingBox::characterTyped, this, &FrmArabicLesson::TxtType_KeyPress);

    m_exit = new ImageHotspot(QStringLiteral("ImgExitClick"), twipsRect(480, 7920, 2430, 525),
        QStringLiteral("خروج"), this);
    m_passTest = new ImageHotspot(QStringLiteral("ImgTestPassClick"),
        twipsRect(9120, 7920, 2415, 540), QStringLiteral("اختبار النجاح"), this);
    auto *passCaption = new ClickableLabel(QStringLiteral("Label20"), PassTestCaption, this);
    QFont captionFont(QStringLiteral("Arabic Transparent"));
    captionFont.setPointSize(12);
    captionFont.setBold(true);
    passCaption->setFont(captionFont);
    passCaption->setStyleSheet(QStringLiteral("color: white;"));
    passCaption->adjustSize();
    // The caption stays on its button.
    LabelFit::shrinkToFit(passCaption, QSize(twipsToPixels(2250), twipsToPixels(480)));
    passCaption->adjustSize();
    passCaption->move(twipsToPixels(9240), twipsToPixels(8040));
    connect(passCaption, &ClickableLabel::clicked, this, &FrmArabicLesson::passTestRequested);
    m_passTestCaption = passCaption;

    auto *note = new QLabel(PassTestNote, this);
    note->setObjectName(QStringLiteral("Label30"));
    QFont noteFont(QStringLiteral("Mudir MT"));
    noteFont.setPointSizeF(14.25);
    noteFont.setWeight(QFont::DemiBold);
    note->setFont(noteFont);
    note->setStyleSheet(QStringLiteral("color: white;"));
    note->setAlignment(Qt::AlignCenter);
    note->adjustSize();
    LabelFit::shrinkToFit(note, QSize(twipsToPixels(5400), note->height()));
    note->adjustSize();
    note->move(twipsToPixels(3570), twipsToPixels(8400));

    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &FrmArabicLesson::Timer1_Timer);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setObjectName(QStringLiteral("Timer2"));
    m_refreshTimer->setInterval(500);
    connect(m_refreshTimer, &QTimer::timeout, this, &FrmArabicLesson::Timer2_Timer);
    m_refreshTimer->start();

    connect(m_exit, &QAbstractButton::clicked, this, &FrmArabicLesson::returnToHub);
    connect(m_passTest, &QAbstractButton::clicked, this, &FrmArabicLesson::passTestRequested);
}

void FrmArabicLesson::activate()
{
    for (QWidget *clickable : { static_cast<QWidget *>(m_passTest),
             static_cast<QWidget *>(m_passTestCaption), static_cast<QWidget *>(m_exit) })
        stage().applyHandCursor(clickable);
    // A lesson starts once per opening: coming back to it (after a message, say) must neither
    // restart the trainee's work nor move the key pictures again.
    if (!m_started) {
        m_started = true;
        m_panel->moveKeyPictures(KeyPictureOffset);
        m_exercise.start(m_sentences);
        appState().TypedLetterCount = 0;
        m_panel->showLine(m_exercise.text().ExamWords());
        showGuidance();
    }
    m_panel->typingBox()->setFocus(Qt::OtherFocusReason);
}

void FrmArabicLesson::showGuidance()
{
    m_panel->show(m_exercise.guidance());
    if (m_exercise.guidance().clockRunning) {
        if (!m_clockTimer->isActive())
            m_clockTimer->start();
    } else {
        m_clockTimer->stop();
    }
}

void FrmArabicLesson::TxtType_KeyPress(QChar character)
{
    const KeystrokeResult result = m_exercise.keystroke(character);
    if (result.outcome == KeystrokeResult::Outcome::Ignored)
        return;
    if (result.beep())
        Beeper::instance().beep();
    appState().TypedLetterCount = qint16(m_exercise.guidance().typedLetterCount);
    if (result.newLine)
        m_panel->showLine(m_exercise.text().ExamWords());
    showGuidance();
    if (result.exerciseFinished)
        finishLesson();
}

void FrmArabicLesson::Timer1_Timer()
{
    m_exercise.clockTick();
    showGuidance();
}

void FrmArabicLesson::Timer2_Timer()
{
    m_exercise.refreshTick();
    m_panel->show(m_exercise.guidance());
}

void FrmArabicLesson::finishLesson()
{
    m_clockTimer->stop();
    m_refreshTimer->stop();
    const ExerciseGrade grade
        = m_exercise.gradeExercise(appState().TargetLettersPerMinute.toString());
    appState().ElapsedMinutes = qint16(grade.ElapsedMinutes);
    ShowMessageBox(grade.message, QStringLiteral("ok"));
    returnToHub();
}

void FrmArabicLesson::returnToHub()
{
    m_clockTimer->stop();
    m_refreshTimer->stop();
    Stage &host = stage();
    // The hub stays open behind the lesson; opened on its own, the lesson returns to the menu.
    host.close(this);
    if (!host.current())
        frm_main::open(host);
}
