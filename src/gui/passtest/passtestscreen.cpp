// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passtestscreen.h"

#include "appstate.h"
#include "attemptkeeper.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "passtestcatalogue.h"
#include "passtestscore.h"
#include "recordsaccess.h"
#include "scoretext.h"
#include "targetspeed.h"
#include "theme.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "wordrowlayout.h"

namespace {

QFont wordFont()
{
    return Theme::font(Theme::SimplifiedArabic, WordRowLayout::LessonPointSize, true);
}

} // namespace

PassTestScreen::PassTestScreen(Stage &stage)
    : TypingScreen(stage, ScreenId::PassTest, QStringLiteral(":/assets/passtest.svg"),
        TypingVariant::passTest(), TypingLayout::passTest(), wordFont(),
        PassTestCatalogue::lines(appState().selectedLesson))
{
    addExit(QRect(480, 7890, 2430, 525));
}

void PassTestScreen::finishExercise()
{
    finishPassTest();
}

void PassTestScreen::finishPassTest()
{
    AppState &state = appState();
    const PassTestScore score = exercise().scorePassTest(state.targetSpeed());

    // The score and the level are in the trainee's record before the verdict is shown: a PC
    // switched off, or a session ended, while the verdict waits for its OK loses nothing.
    // Whatever the record has to say comes after the verdict. A registered trainee's attempt
    // joins the history in the same write: a history that held a test the record never saw, or
    // a record whose test the history lacks, would tell a different story from the report.
    Attempt finished = attempt(Attempt::Kind::PassTest, QString::number(state.selectedLesson));
    finished.score = score.storedScore();
    finished.targetSpeed = state.targetSpeed();
    const Attempt *history = AttemptKeeper::keepsAttempts() ? &finished : nullptr;
    TraineeDatabase trainees(RecordsAccess::location());
    RecordsAccess access(trainees);
    const auto record = [&] { return recordScore(trainees, score, history); };
    bool recorded = access.attempt(record);

    if (recorded && !state.visitorMode)
        keepScoreForHub(score.storedScore());
    MessageBox::tell({ score.message });
    state.unlockedLevel = qint16(LessonCatalogue::progress().unlockedLevelAfter(
        state.selectedLesson, score.score, state.unlockedLevel));
    if (!recorded) {
        const RecordsAccess::Outcome outcome = access.settle(record);
        if (outcome == RecordsAccess::Outcome::Failed)
            MessageBox::tell({ trainees.failureMessage() });
        recorded = outcome == RecordsAccess::Outcome::Done;
    }
    // The trainee goes on; the score reaches the server when it answers again.
    if (recorded && trainees.lastWriteQueued())
        MessageBox::tell({ TraineeDatabase::KeptOnThisComputer });
    access.tellSetAside();
    returnToHub();
}

void PassTestScreen::keepScoreForHub(double stored)
{
    // The hub marks the lesson with the score as the records now hold it.
    AppState &state = appState();
    while (state.traineeScores.size() < LessonCatalogue::LessonCount)
        state.traineeScores << QString();
    state.traineeScores[state.selectedLesson - 1] = ScoreText::fromNumber(stored);
}

bool PassTestScreen::recordScore(
    TraineeDatabase &trainees, const PassTestScore &score, const Attempt *attempt)
{
    const AppState &state = appState();
    // A test opened without signing in is kept under the visitors' name.
    const QString trainee
        = TraineeName::isBlank(state.traineeName) ? TraineeName::VisitorName : state.traineeName;
    // A server that does not answer is no reason to lose the score: it waits on this PC.
    if (!trainees.openTraineeTable() && !trainees.serverUnavailable())
        return false;
    return trainees.recordTestScore(
        trainee, state.selectedLesson, score.storedScore(), LessonCatalogue::progress(), attempt);
}
