// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assignment.h"
#include "assignmentcheck.h"

#include <QString>

// How an assignment is named to the pupil on the hub and to the teacher on screen and on paper,
// in Arabic: what is to be done, by when, and how far the trainee is with it.
class AssignmentText
{
public:
    // The hub's heading over the pupil's open assignments.
    static const QString PupilHeading;

    // The kind alone, as the teacher chooses it: "اختبار النجاح", "الإملاء", …
    static QString kindCaption(Assignment::Kind kind);
    // A dictation's reading speed: "بطيئة", "متوسطة", "سريعة"; empty for any.
    static QString speedCaption(const QString &speed);
    // A dictation at any of the reading speeds, as the teacher chooses it.
    static const QString AnySpeed;
    // The item alone, as the teacher chooses it for its kind: the lesson's title, the passage,
    // the game's level, or the minutes of practice.
    static QString itemCaption(Assignment::Kind kind, int item);
    // What is to be done: "اختبار النجاح: الدرس الثالث، بدرجة 80 فأكثر".
    static QString caption(const Assignment &assignment);
    // By when: "حتى 15/12".
    static QString due(const Assignment &assignment);
    // The state, as the teacher's view and the hub show it: "أُنجز", "لم يُنجز بعد", "متأخر",
    // "أُنجز متأخرًا".
    static QString state(const AssignmentCheck::Outcome &outcome);
    // How a class stands with an assignment: "أنجزه 3 من 20، متأخر 2".
    static QString summary(int done, int trainees, int late);
    // "n دقائق", with the Arabic number's agreement.
    static QString minutes(int count);
};
