// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmenttext.h"

#include "dictationrecordings.h"
#include "gamewordlists.h"
#include "lessondescriptions.h"
#include "lessonprogress.h"
#include "passagecatalogue.h"
#include "weakkeypractice.h"

const QString AssignmentText::PupilHeading = QStringLiteral("واجباتي");
const QString AssignmentText::AnySpeed = QStringLiteral("أي سرعة");

QString AssignmentText::kindCaption(Assignment::Kind kind)
{
    switch (kind) {
    case Assignment::Kind::PassTest:
        return QStringLiteral("اختبار النجاح");
    case Assignment::Kind::Dictation:
        return QStringLiteral("الإملاء");
    case Assignment::Kind::GameLevel:
        return QStringLiteral("اللعبة");
    case Assignment::Kind::Practice:
        // The practice caption comes from WeakKeyPractice, so the assignment and the practice
        // screen name it alike.
        return WeakKeyPractice::caption();
    }
    return QString();
}

QString AssignmentText::speedCaption(const QString &speed)
{
    if (speed == DictationRecordings::Slow)
        return QStringLiteral("بطيئة");
    if (speed == DictationRecordings::Normal)
        return QStringLiteral("متوسطة");
    if (speed == DictationRecordings::Fast)
        return QStringLiteral("سريعة");
    // Gives empty text for an empty or unknown speed, so caption adds no speed clause for it.
    return QString();
}

// Chooses between four wordings by count: 1, 2, 3 to 10, and every other count including 0 and 11
// or more. For example, 5 takes the third wording and 15 the last.
QString AssignmentText::minutes(int count)
{
    if (count == 1)
        return QStringLiteral("دقيقة واحدة");
    if (count == 2)
        return QStringLiteral("دقيقتان");
    if (count >= 3 && count <= 10)
        return QStringLiteral("%1 دقائق").arg(count);
    return QStringLiteral("%1 دقيقة").arg(count);
}

QString AssignmentText::itemCaption(Assignment::Kind kind, int item)
{
    switch (kind) {
    case Assignment::Kind::PassTest:
        return LessonDescriptions::title(item);
    case Assignment::Kind::Dictation:
        // Items start at 1 and the list at 0. value() gives empty text for an item out of range
        // instead of failing.
        return PassageCatalogue::captions().value(item - 1);
    case Assignment::Kind::GameLevel:
        return GameWordLists::levelCaption(item);
    case Assignment::Kind::Practice:
        return minutes(item);
    }
    return QString();
}

QString AssignmentText::caption(const Assignment &assignment)
{
    QString what = kindCaption(assignment.kind) + QStringLiteral(": ")
        + itemCaption(assignment.kind, assignment.item);
    // The score clause is added only when it differs from LessonProgress::PassingScore, so a pass
    // test at the usual score reads without one.
    if (assignment.kind == Assignment::Kind::PassTest
        && assignment.minScore != LessonProgress::PassingScore)
        what += QStringLiteral("، بدرجة %1 فأكثر").arg(assignment.minScore);
    // The speed clause is added only for a dictation with a known speed; any speed adds nothing.
    if (assignment.kind == Assignment::Kind::Dictation && !speedCaption(assignment.speed).isEmpty())
        what += QStringLiteral("، بقراءة ") + speedCaption(assignment.speed);
    // A target speed is added for every kind that has one.
    if (assignment.targetSpeed)
        what += QStringLiteral("، بسرعة %1 حرف/دقيقة").arg(*assignment.targetSpeed);
    return what;
}

QString AssignmentText::due(const Assignment &assignment)
{
    // Gives day and month without a year or zero padding: 5 January reads "5/1".
    return QStringLiteral("حتى %1/%2").arg(assignment.due.day()).arg(assignment.due.month());
}

QString AssignmentText::state(const AssignmentCheck::Outcome &outcome)
{
    switch (outcome.state) {
    case AssignmentCheck::State::Done:
        return outcome.doneLate ? QStringLiteral("أُنجز متأخرًا") : QStringLiteral("أُنجز");
    case AssignmentCheck::State::Open:
        return QStringLiteral("لم يُنجز بعد");
    case AssignmentCheck::State::Late:
        return QStringLiteral("متأخر");
    }
    return QString();
}

QString AssignmentText::summary(int done, int trainees, int late)
{
    // The counts are the caller's, filled in the order done, trainees, late.
    return QStringLiteral("أنجزه %1 من %2، متأخر %3").arg(done).arg(trainees).arg(late);
}
