/*
 * The pass-test screen is a typing screen built from the pass-test lines of the selected lesson,
 * with one exit area. When its exercise finishes, it scores the run against the trainee's target
 * speed and shows the verdict. It then updates the unlocked level from the lesson progress rules,
 * stores the score in the trainee table and goes back to the hub, in that order. A failure to
 * store the score adds a second message box before the return.
 */
#include "frmarabictest.h"

#include "appstate.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "passtestcatalogue.h"
#include "passtestscore.h"
#include "targetspeed.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "wordrowlayout.h"

namespace {

// The font of the exercise words, handed to the base screen: bold Simplified Arabic at the lesson
// point size of the word-row layout.
QFont wordFont()
{
    QFont font(QStringLiteral("Simplified Arabic"));
    font.setBold(true);
    font.setPointSize(WordRowLayout::LessonPointSize);
    return font;
}

} // namespace

FrmArabicTest::FrmArabicTest(Stage &stage)
    : TypingScreen(stage, ScreenId::PassTest, QStringLiteral(":/assets/FrmArabicTest.svg"),
        TypingVariant::passTest(), TypingLayout::passTest(), wordFont(),
        PassTestCatalogue::lines(appState().SelectedLesson))
{
    // The hit area that leaves the screen, in the screen's own coordinates.
    addExit(QRect(480, 7890, 2430, 525));
}

void FrmArabicTest::finishExercise()
{
    // Finishing the exercise on this screen always means finishing the pass test.
    FinishPassTest();
}

void FrmArabicTest::FinishPassTest()
{
    AppState &state = appState();
    // The target held in the app state is the trainee's typed answer, turned into a speed here
    // before scoring.
    const PassTestScore score
        = exercise().scorePassTest(TargetSpeed::fromAnswer(state.TargetLettersPerMinute));

    ShowMessageBox(score.message, QStringLiteral("ok"));
    // The new level comes from the lesson, the score just earned and the level held so far, and is
    // narrowed to the qint16 the state keeps.
    state.UnlockedLevel = qint16(LessonCatalogue::progress().unlockedLevelAfter(
        state.SelectedLesson, score.TestScore, state.UnlockedLevel));
    // The score is stored only after the verdict has been shown and the level updated.
    recordScore(score);
    returnToHub();
}

void FrmArabicTest::recordScore(const PassTestScore &score)
{
    AppState &state = appState();
    // A test opened without signing in is kept under the visitors' name.
    const QString trainee = TraineeName::isBlank(state.CurrentUserName) ? TraineeName::VisitorName
                                                                        : state.CurrentUserName;
    // Recording needs the table open first: the score is written only when it opens. A failure at
    // either step shows the database's own message, and the screen still returns to the hub
    // afterwards.
    TraineeDatabase trainees(state.RecordsFolder);
    if (!trainees.OpenTraineeTable()
        || !trainees.RecordTestScore(
            trainee, state.SelectedLesson, score.storedScore(), LessonCatalogue::progress()))
        ShowMessageBox(trainees.failureMessage(), QStringLiteral("ok"));
}
