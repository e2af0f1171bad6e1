// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessoncatalogue.h"
#include "screen.h"

#include <array>

struct Assignment;
class ClickableLabel;
class HubAssignments;
class ImageHotspot;
class LessonStateMark;
class QLabel;

// The Arabic section hub: the fourteen lessons with their lock, the exercise, the tests, the
// game, the student report and the way back to the menu; and the trainee's progress.
class HubScreen : public Screen
{
    Q_OBJECT
public:
    static const QString LockedLessonTip;
    static const QString LessonLockNote;
    static const QString ReportCaption;
    static const QString ProgressCaption;
    // Who is practising, shown on the hub; %1 is the name.
    static const QString TraineeCaption;
    static const QString VisitorCaption;
    // The target speed the lessons and pass tests measure against; %1 is the number. Pressing it
    // asks for a new one.
    static const QString TargetSpeedCaption;
    // Shown in the description panel while the pointer or the keyboard is on the caption.
    static const QString TargetSpeedHint;

    explicit HubScreen(Stage &stage);

    // Runs again whenever a lesson or the report closes over the hub, so a lesson unlocked
    // meanwhile opens at once.
    void activate() override;
    // The pupil's open assignments first, when there are any, then the lessons in their order,
    // where a pupil starts, then the sections, the target speed, the progress, the students'
    // report and the exit: Shift+Tab reaches the last ones from the first stop.
    QList<QWidget *> tabStops() const override;

    HubAssignments *assignments() const { return m_assignments; }

    // The description caption as displayed: its carriage returns shown as line breaks.
    static QString displayedDescription(int lesson);

    // What the target speed caption does once the speed has been asked: an acceptable answer
    // becomes the target from now on; any other is refused with the main menu's message and the
    // target stays. An empty answer (the dialog cancelled) changes nothing.
    void acceptTargetSpeedAnswer(const QString &answer);

private:
    void showDescription(const QString &caption);
    void openLesson(int lesson);
    void openProgress();
    void askTargetSpeed();
    void showTargetSpeed();
    QFont descriptionFont() const;
    void showLessonStates(const LessonProgress &progress, bool visitor);
    void openAssignment(const Assignment &assignment);
    void tellAssignments();

    std::array<ImageHotspot *, LessonCatalogue::LessonCount> m_lessons {};
    std::array<LessonStateMark *, LessonCatalogue::LessonCount> m_lessonMarks {};
    QLabel *m_trainee;
    ImageHotspot *m_exercises;
    ImageHotspot *m_tests;
    ImageHotspot *m_games;
    ImageHotspot *m_exit;
    ImageHotspot *m_progress;
    QLabel *m_description;
    ClickableLabel *m_reports;
    ClickableLabel *m_targetSpeed;
    HubAssignments *m_assignments;
};
