// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"
#include "lessoncatalogue.h"
#include "typingexercise.h"

#include <QTest>

namespace {

// One trainee at a steady pace: a clock second for every four correct characters (240 letters
// a minute), and optionally one wrong key at the start of every line.
struct SteadyTrainee
{
    bool missesEachLineStart = false;
    int correctKeys = 0;

    bool typeExercise(TypingExercise &exercise)
    {
        // A lesson is at most 32 lines; an exercise that never ends must fail, not hang.
        for (int lines = 0; lines < 100 && !exercise.guidance().exerciseFinished; ++lines) {
            if (missesEachLineStart)
                CHECK_COMPARE(
                    exercise.keystroke(QChar(u'x')).outcome, KeystrokeResult::Outcome::Refused);
            const QString line = exercise.text().line;
            for (const QChar c : line) {
                CHECK_COMPARE(exercise.keystroke(c).outcome, KeystrokeResult::Outcome::Accepted);
                if (++correctKeys % 4 == 0)
                    exercise.clockTick();
                exercise.refreshTick();
            }
            CHECK_COMPARE(exercise.keystroke(QChar(TypingExercise::Enter)).outcome,
                KeystrokeResult::Outcome::LineCompleted);
            exercise.refreshTick();
        }
        return true;
    }
};

int letterCount(const QStringList &sentences)
{
    int count = 0;
    for (const QString &sentence : sentences)
        count += sentence.size();
    return count;
}

} // namespace

class TestLessonTyping : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void perfectLessonScoresOneHundred_data()
    {
        QTest::addColumn<int>("lesson");
        for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson)
            QTest::addRow("lesson %d", lesson) << lesson;
    }

    void perfectLessonScoresOneHundred()
    {
        QFETCH(int, lesson);
        const QStringList sentences = LessonCatalogue::sentences(lesson);
        TypingExercise exercise;
        exercise.start(sentences);
        SteadyTrainee trainee;
        QVERIFY(trainee.typeExercise(exercise));

        const TypingGuidance &g = exercise.guidance();
        QCOMPARE(g.completedLines, 4 * sentences.size());
        QCOMPARE(g.typedLetterCount, 4 * letterCount(sentences));
        QCOMPARE(g.errors, 0);
        QVERIFY(!g.clockRunning);
        const ExerciseGrade grade = exercise.gradeExercise(200.0);
        QCOMPARE(grade.score, 1.0);
        QCOMPARE(grade.percent, 100);
    }

    void lessonOneWithAnErrorPerLineIsGood()
    {
        TypingExercise exercise;
        exercise.start(LessonCatalogue::sentences(1));
        SteadyTrainee trainee { true };
        QVERIFY(trainee.typeExercise(exercise));

        const TypingGuidance &g = exercise.guidance();
        QCOMPARE(g.completedLines, 32);
        QCOMPARE(g.errors, 32);
        QCOMPARE(g.typedLetterCount, 1828);
        QCOMPARE(g.clockText, QStringLiteral("07:37")); // 1828 / 4 seconds
        QCOMPARE(g.lettersPerMinute, 240);

        // 8 minutes (7:37 rounds up), 228.5 letters a minute: above the target of 200, so only
        // the 32 errors cost: 1 - 0.16.
        const ExerciseGrade grade = exercise.gradeExercise(200.0);
        QCOMPARE(grade.elapsedMinutes, 8);
        QCOMPARE(grade.score, 0.84);
        QCOMPARE(grade.message,
            QStringLiteral("جيد ، لقد حصلت على نسبة 84 بالمئة\r\n"
                           "تستطيع الآن الإنتقال إلى المرحلة التالية"));
    }
};

QTEST_GUILESS_MAIN(TestLessonTyping)
#include "tst_lessontyping.moc"
