// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessonscreen.h"

#include "appstate.h"
#include "attemptkeeper.h"
#include "clickablelabel.h"
#include "imagehotspot.h"
#include "labelfit.h"
#include "lessoncatalogue.h"
#include "messagebox.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"
#include "wordrowlayout.h"

#include <QLabel>

namespace {

QFont wordFont(int lesson)
{
    return Theme::font(Theme::SimplifiedArabic, WordRowLayout::lessonPointSize(lesson), true);
}

bool practising(const ScreenRequest &request)
{
    return !request.practiceLines.isEmpty();
}

// A practice mixes the words of every lesson opened, and shows them as most lessons do.
QFont wordFontOfExercise(const ScreenRequest &request)
{
    return wordFont(practising(request) ? 1 : appState().selectedLesson);
}

QStringList sentencesOfExercise(const ScreenRequest &request)
{
    return practising(request) ? request.practiceLines
                               : LessonCatalogue::sentences(appState().selectedLesson);
}

} // namespace

const QString LessonScreen::PassTestCaption = QStringLiteral("انقر هنا لاجتياز اختبار النجاح");
const QString LessonScreen::PassTestNote
    = QStringLiteral("للإنتقال إلى الدرس التالي عليك اجتياز اختبار النجاح");
const QString LessonScreen::PracticeNote = QStringLiteral("تدريب على المفاتيح الأضعف لديك");

LessonScreen::LessonScreen(Stage &stage, const ScreenRequest &request)
    : TypingScreen(stage, ScreenId::Lesson,
        // A practice is no lesson: its picture is titled as a practice and has no pass-test
        // button.
        practising(request) ? QStringLiteral(":/assets/practice.svg")
                            : QStringLiteral(":/assets/lesson.svg"),
        TypingVariant::lesson(), TypingLayout::lesson(), wordFontOfExercise(request),
        sentencesOfExercise(request))
    , m_practice(practising(request))
{
    addExit(QRect(480, 7920, 2430, 525));
    auto *passTest = new ImageHotspot(QStringLiteral("ImgTestPassClick"),
        twipsRect(9120, 7920, 2415, 540), QStringLiteral("اختبار النجاح"), this);
    addClickable(passTest);
    addKeyFor(Qt::Key_F9, passTest);
    auto *passCaption = new ClickableLabel(QStringLiteral("Label20"), PassTestCaption, this);
    passCaption->setFont(Theme::font(Theme::ArabicTransparent, 12, true));
    passCaption->setStyleSheet(QStringLiteral("color: white;"));
    passCaption->adjustSize();
    // The caption stays on its button.
    LabelFit::shrinkToFit(passCaption, QSize(twipsToPixels(2250), twipsToPixels(480)));
    passCaption->adjustSize();
    passCaption->move(twipsToPixels(9240), twipsToPixels(8040));
    addClickable(passCaption);

    auto *note = new QLabel(PassTestNote, this);
    note->setObjectName(QStringLiteral("Label30"));
    QFont noteFont(Theme::MudirMT);
    noteFont.setPointSizeF(14.25);
    noteFont.setWeight(QFont::DemiBold);
    note->setFont(noteFont);
    note->setStyleSheet(QStringLiteral("color: white;"));
    note->setAlignment(Qt::AlignCenter);
    note->adjustSize();
    LabelFit::shrinkToFit(note, QSize(twipsToPixels(5400), note->height()));
    note->adjustSize();
    note->move(twipsToPixels(3570), twipsToPixels(8400));

    if (m_practice) {
        // A practice belongs to no lesson: it has no pass test to go to. Its note says what it
        // is, and the screen is announced by it.
        passTest->hide();
        passCaption->hide();
        setAccessibleName(PracticeNote);
        note->setObjectName(QStringLiteral("LblPractice"));
        note->setText(PracticeNote);
        note->setAccessibleName(PracticeNote);
        note->adjustSize();
        note->move(
            twipsToPixels(3570) + (twipsToPixels(5400) - note->width()) / 2, twipsToPixels(8400));
    }

    connect(passTest, &QAbstractButton::clicked, this, &LessonScreen::passTestRequested);
    connect(passCaption, &ClickableLabel::clicked, this, &LessonScreen::passTestRequested);
    connect(this, &LessonScreen::passTestRequested, this, &LessonScreen::openPassTest);
}

void LessonScreen::openPassTest()
{
    // The test takes the lesson's place over the hub; SelectedLesson still names the lesson.
    stage().open(ScreenId::PassTest, Stage::Opening::Instead);
}

void LessonScreen::finishExercise()
{
    const double target = appState().targetSpeed();
    const ExerciseGrade grade = exercise().gradeExercise(target);

    Attempt finished = m_practice
        ? attempt(Attempt::Kind::Practice, QString())
        : attempt(Attempt::Kind::Lesson, QString::number(appState().selectedLesson));
    // The grade as the trainee read it; a grade below nothing is kept as 0, as a pass test is.
    finished.score = std::max(0, grade.percent);
    finished.targetSpeed = target;
    AttemptKeeper history;
    history.keep(finished);

    MessageBox::tell({ grade.message });
    history.settle();
    returnToHub();
}
