// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passtestcatalogue.h"

#include "lessoncatalogue.h"

#include <QVector>
#include <array>

namespace {

// Which of the lesson's sentences (counted from 1) make up its test.
const std::array<QVector<int>, LessonCatalogue::LessonCount> TestSentences = { {
    { 1, 3, 5, 8 }, // lesson 1
    { 5, 6, 7, 8 }, // lesson 2
    { 3, 4, 5, 6 }, // lesson 3
    { 4, 5, 6, 7 }, // lesson 4
    { 4, 5, 6, 7 }, // lesson 5
    { 5, 6, 7, 8 }, // lesson 6
    { 5, 6, 7, 8 }, // lesson 7
    { 5, 6, 7, 8 }, // lesson 8
    { 6, 7, 8 }, // lesson 9
    { 3, 4, 5, 6 }, // lesson 10
    { 3, 4, 5, 6 }, // lesson 11
    { 3, 4, 5 }, // lesson 12
    { 2, 3, 4 }, // lesson 13
    { 2, 3, 4, 5 }, // lesson 14
} };

} // namespace

QStringList PassTestCatalogue::lines(int lesson)
{
    if (lesson < 1 || lesson > LessonCatalogue::LessonCount)
        return {};
    const QStringList sentences = LessonCatalogue::sentences(lesson);
    QStringList test;
    for (int sentence : TestSentences.at(size_t(lesson - 1)))
        test.append(sentences.at(sentence - 1));
    return test;
}

QString PassTestCatalogue::routineName(int lesson)
{
    if (lesson < 1 || lesson > LessonCatalogue::LessonCount)
        return {};
    const int routine = lesson == 12 ? 14 : lesson == 14 ? 12 : lesson;
    return QStringLiteral("Test%1").arg(routine);
}
