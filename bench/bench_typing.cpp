// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one keystroke through the typing engine: every lesson typed from start to finish,
// once without a mistake and once with a wrong key before every seventh character. The screens'
// timers are driven as a trainee at 240 letters a minute would drive them, so the clock and the
// half-second refresh are part of the cost.
#include "lessoncatalogue.h"
#include "typingexercise.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

const std::vector<QStringList> &allLessons()
{
    static const std::vector<QStringList> lessons = [] {
        std::vector<QStringList> result;
        for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson)
            result.push_back(LessonCatalogue::sentences(lesson));
        return result;
    }();
    return lessons;
}

// Types every lesson; returns the number of keystrokes sent.
long typeAllLessons(int wrongKeyEvery)
{
    long keystrokes = 0;
    for (const QStringList &sentences : allLessons()) {
        TypingExercise exercise;
        exercise.start(sentences);
        int correct = 0;
        while (!exercise.guidance().exerciseFinished) {
            const QString line = exercise.text().line;
            for (const QChar c : line) {
                if (wrongKeyEvery > 0 && correct % wrongKeyEvery == 0) {
                    benchmark::DoNotOptimize(exercise.keystroke(QChar(u'x')));
                    ++keystrokes;
                }
                benchmark::DoNotOptimize(exercise.keystroke(c));
                ++keystrokes;
                if (++correct % 4 == 0)
                    exercise.clockTick();
                if (correct % 2 == 0)
                    exercise.refreshTick();
            }
            benchmark::DoNotOptimize(exercise.keystroke(QChar(TypingExercise::Enter)));
            ++keystrokes;
            exercise.refreshTick();
        }
        benchmark::DoNotOptimize(exercise.gradeExercise(ExerciseGrade::DictationTargetSpeed));
    }
    return keystrokes;
}

void typeLessons(benchmark::State &state, int wrongKeyEvery)
{
    long keystrokes = 0;
    for (auto _ : state)
        keystrokes = typeAllLessons(wrongKeyEvery);
    state.counters["keystrokes"] = static_cast<double>(keystrokes);
    state.counters["per_keystroke"] = benchmark::Counter(static_cast<double>(keystrokes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(typeLessons, perfect, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(typeLessons, wrong_key_every_7th, 7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
