// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The texts of the dictation screen: eight passages, one behind each button of the passage
// chooser and each read aloud in the recordings, and the sentence exercise of 30 sayings that
// the hub opens directly. The program and the step that records the passages both read them
// from here.
class PassageCatalogue
{
public:
    static constexpr int PassageCount = 8;
    // What SelectedTest holds for the sentence exercise.
    static const QString ExerciseName;
    // The passages' names, as the passage chooser offers them: "القطعة الأولى", ….
    static QStringList captions();

    static QStringList Test1();
    static QStringList Test2();
    static QStringList Test3();
    static QStringList Test4();
    static QStringList Test5();
    static QStringList Test6();
    static QStringList Test7();
    static QStringList Test8();
    static QStringList Exercise();

    // The text SelectedTest names: a passage 1 to 8 (a number, or its digits as text), or
    // "Exercise". Anything else names no text: the list is empty.
    static QStringList lines(const QVariant &selectedTest);

    // Every text by the name SelectedTest gives it written out: "1" to "8", then "Exercise".
    static QStringList testNames();
};
