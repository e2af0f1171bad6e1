#include "frmarabictest.h"

#include "appstate.h"
#include "frm_msgbox.h"
#include "frmuserstate.h"
#include "lessoncatalogue.h"
#include "passtestcatalogue.h"
#include "passtestscore.h"
#include "targetspeed.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "wordrowlayout.h"

namespace {

QFont wordFont()
{
    QFont font(QStringLiteral("Simplified Arabic"));
    font.setBold(true);
    font.setPointSize(WordRowLayout::LessonPointSize);
    return font;
}

} // namespace

TypingLayout FrmArabicTest::layout()
{
    TypingLayout layout = TypingLayout::withKeyboardAndHands();
    layout.spaceBarMark = QRect(4960, 5680, 3615, 255);
    layout.wordRowFrame = QRect(2655, 375, 8850, 525);
    layout.wordAnchor = QPoint(WordRowLayout::PassTestAnchorLeft, 390);
    layout.echo = QRect(2655, 1185, 8850, 525);
    layout.typingBox = QRect(100000, 1920, 8655, 495);
    layout.sentencesCaption = QPoint(9840, 2250);
    layout.sentencesValue = QPoint(8850, 2250);
    layout.wordSpeedCaption = QPoint(3840, 2250);
    layout.wordSpeedValue = QPoint(2850, 2250);
    layout.errorsCaption = QPoint(10080, 3090);
    layout.errorsValue = QPoint(8850, 3090);
    layout.letterSpeedCaption = QPoint(3840, 3090);
    layout.letterSpeedValue = QPoint(2850, 3090);
    layout.countersRight = 11640;
    layout.help = QRect(120, 1080, 2055, 5580);
    layout.clock = QRect(480, 6930, 1320, 555);
    layout.nextLetterCaption = QPoint(5880, 8040);
    layout.nextLetterCaptionRoom = 3150;
    layout.nextLetter = QRect(3345, 8040, 2340, 420);
    return layout;
}

FrmArabicTest::FrmArabicTest(Stage &stage)
    : TypingScreen(stage, QStringLiteral("FrmArabicTest"),
        QStringLiteral(":/assets/FrmArabicTest.svg"), TypingVariant::passTest(), layout(),
        wordFont(), PassTestCatalogue::lines(appState().SelectedLesson))
{
    addExit(QRect(480, 7890, 2430, 525));
}

void FrmArabicTest::finishExercise()
{
    FinishPassTest();
}

void FrmArabicTest::FinishPassTest()
{
    AppState &state = appState();
    const PassTestScore score
        = exercise().scorePassTest(TargetSpeed::fromAnswer(state.TargetLettersPerMinute));
    state.ElapsedMinutes = qint16(score.ElapsedMinutes);

    ShowMessageBox(score.message, QStringLiteral("ok"));
    state.UnlockedLevel = qint16(LessonCatalogue::progress().unlockedLevelAfter(
        state.SelectedLesson, score.TestScore, state.UnlockedLevel));
    recordScore(score);
    returnToHub();
}

void FrmArabicTest::recordScore(const PassTestScore &score)
{
    AppState &state = appState();
    // A test opened without signing in is kept under the visitors' name.
    const QString trainee = TraineeName::isBlank(state.CurrentUserName) ? FrmUserState::VisitorName
                                                                        : state.CurrentUserName;
    TraineeDatabase trainees(state.AppFolder);
    if (!trainees.OpenTraineeTable()
        || !trainees.RecordTestScore(
            trainee, state.SelectedLesson, score.storedScore(), LessonCatalogue::progress()))
        ShowMessageBox(trainees.failureMessage(), QStringLiteral("ok"));
}
