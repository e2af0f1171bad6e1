/*
 * Builds the lesson screen on top of the shared typing screen. layout() places the word row, echo,
 * counters, help, clock and next-letter hint, and the selected lesson in the app state chooses the
 * word font's size and the sentences. The constructor adds an exit, a pass-test image with a white
 * caption over it, and a note. A click on the image or on the caption raises passTestRequested,
 * which opens the test screen by name through the screen directory. When the exercise ends, the
 * grade is worked out against the target speed, the elapsed minutes are stored, the grade's
 * message is shown and the screen goes back to the hub.
 */
#include "frmarabiclesson.h"

#include "appstate.h"
#include "clickablelabel.h"
#include "frm_msgbox.h"
#include "imagehotspot.h"
#include "labelfit.h"
#include "lessoncatalogue.h"
#include "screendirectory.h"
#include "stage.h"
#include "targetspeed.h"
#include "twips.h"
#include "wordrowlayout.h"

#include <QLabel>

namespace {

// The face is always bold Simplified Arabic, and only the point size changes with the lesson
// number, through WordRowLayout.
QFont wordFont(int lesson)
{
    QFont font(QStringLiteral("Simplified Arabic"));
    font.setBold(true);
    font.setPointSize(WordRowLayout::lessonPointSize(lesson));
    return font;
}

} // namespace

const QString FrmArabicLesson::PassTestCaption = QStringLiteral("انقر هنا لاجتياز اختبار النجاح");
const QString FrmArabicLesson::PassTestNote
    = QStringLiteral("للإنتقال إلى الدرس التالي عليك اجتياز اختبار النجاح");

// Starts from the shared layout that has the keyboard and hands, then sets this screen's own
// places; anything not set here keeps the shared value.
TypingLayout FrmArabicLesson::layout()
{
    TypingLayout layout = TypingLayout::withKeyboardAndHands();
    layout.spaceBarMark = QRect(4920, 5680, 3615, 255);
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

// layout() and wordFont() run before the TypingScreen base exists, so they use only statics and
// the app state. The lesson is read once, here, so the screen keeps that lesson's sentences for as
// long as it lives.
FrmArabicLesson::FrmArabicLesson(Stage &stage)
    : TypingScreen(stage, QStringLiteral("FrmArabicLesson"),
        QStringLiteral(":/assets/FrmArabicLesson.svg"), TypingVariant::lesson(), layout(),
        wordFont(appState().SelectedLesson), LessonCatalogue::sentences(appState().SelectedLesson))
{
    addExit(QRect(480, 7920, 2430, 525));
    auto *passTest = new ImageHotspot(QStringLiteral("ImgTestPassClick"),
        twipsRect(9120, 7920, 2415, 540), QStringLiteral("اختبار النجاح"), this);
    addClickable(passTest);
    auto *passCaption = new ClickableLabel(QStringLiteral("Label20"), PassTestCaption, this);
    QFont captionFont(QStringLiteral("Arabic Transparent"));
    captionFont.setPointSize(12);
    captionFont.setBold(true);
    passCaption->setFont(captionFont);
    passCaption->setStyleSheet(QStringLiteral("color: white;"));
    // adjustSize sizes the label to its text at 12 points before the fit is measured against the
    // 2250 by 480 room, and again afterwards so the label's box follows what the fit changed.
    passCaption->adjustSize();
    // The caption stays on its button.
    LabelFit::shrinkToFit(passCaption, QSize(twipsToPixels(2250), twipsToPixels(480)));
    passCaption->adjustSize();
    passCaption->move(twipsToPixels(9240), twipsToPixels(8040));
    addClickable(passCaption);

    auto *note = new QLabel(PassTestNote, this);
    note->setObjectName(QStringLiteral("Label30"));
    QFont noteFont(QStringLiteral("Mudir MT"));
    noteFont.setPointSizeF(14.25);
    noteFont.setWeight(QFont::DemiBold);
    note->setFont(noteFont);
    note->setStyleSheet(QStringLiteral("color: white;"));
    note->setAlignment(Qt::AlignCenter);
    note->adjustSize();
    // Only the width is bounded here, to 5400; the note's height is the one adjustSize just gave
    // it.
    LabelFit::shrinkToFit(note, QSize(twipsToPixels(5400), note->height()));
    note->adjustSize();
    note->move(twipsToPixels(3570), twipsToPixels(8400));

    // The image and the caption both raise the same signal, so either click has the same effect.
    connect(passTest, &QAbstractButton::clicked, this, &FrmArabicLesson::passTestRequested);
    connect(passCaption, &ClickableLabel::clicked, this, &FrmArabicLesson::passTestRequested);
    // Opening the test goes through the signal rather than a direct call, so anything else
    // connected to passTestRequested also hears each request.
    connect(this, &FrmArabicLesson::passTestRequested, this, &FrmArabicLesson::openPassTest);
}

void FrmArabicLesson::openPassTest()
{
    // A null result means no screen is entered under that name, and the click then does nothing.
    Screen *test = ScreenDirectory::create(QStringLiteral("FrmArabicTest"), stage());
    if (!test)
        return;
    // The test takes the lesson's place over the hub; SelectedLesson still names the lesson.
    stage().show(test);
}

void FrmArabicLesson::finishExercise()
{
    // The stored target answer is turned into a TargetSpeed, and the exercise is graded against
    // it.
    const ExerciseGrade grade
        = exercise().gradeExercise(TargetSpeed::fromAnswer(appState().TargetLettersPerMinute));
    // The elapsed minutes are narrowed to qint16 when they are stored in the app state.
    appState().ElapsedMinutes = qint16(grade.ElapsedMinutes);
    ShowMessageBox(grade.message, QStringLiteral("ok"));
    // The grade's message is shown first, and only after that call does the screen leave for the
    // hub.
    returnToHub();
}
