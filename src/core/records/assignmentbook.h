// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assignment.h"
#include "assignmentcheck.h"

#include <QString>
#include <QVector>

class TraineeDatabase;

// The work set for the classes, as the teacher sets it and as the trainees meet it: an assignment
// is set for a class and removed; a trainee reads the assignments of their own classes with how
// far they are with each, and the teacher reads a class's, trainee by trainee. On a lab's PC a
// pupil reads only their own, through the server's function, behind the PIN.
//
// Records from before assignments were kept (a server not brought up to date) have none: they
// read as empty, and setting one tells NotKept.
class AssignmentBook
{
public:
    enum class Outcome {
        Done,
        Invalid, // the assignment's choices make no sense (Assignment::isValid)
        NoSuchClass,
        NotKept, // the records keep no assignments yet
        Failed, // with the records' failure() set
    };

    // A trainee's state with one assignment.
    struct TraineeState
    {
        QString trainee;
        AssignmentCheck::Outcome outcome;
    };
    // An assignment with the state of each trainee it concerns.
    struct Progress
    {
        Assignment assignment;
        QVector<TraineeState> trainees;
    };

    // records must have its table opened (openTraineeTable).
    explicit AssignmentBook(TraineeDatabase &records);

    // Keeps the assignment for its class; its id is set.
    Outcome set(Assignment *assignment);
    // Done also when there was no such assignment.
    Outcome remove(qint64 id);

    // Whether the records keep assignments; false, with failure() set, when that could not be
    // read.
    bool isKept(bool *kept);

    // The class's assignments, soonest due first.
    bool ofClass(qint64 classId, QVector<Assignment> *assignments);
    // The assignments of the trainee's classes, soonest due first, each with the trainee's state
    // today (the school's day).
    bool ofTrainee(const QString &trainee, const QDate &today, QVector<Progress> *progress);
    // The class's assignments, soonest due first, each with the state of every trainee of the
    // class, in the roster's order.
    bool classProgress(qint64 classId, const QDate &today, QVector<Progress> *progress);

private:
    bool readAttempts(const QString &trainee, const QString &className, const QDate &since,
        QHash<QString, QVector<Attempt>> *byTrainee);

    TraineeDatabase &m_records;
};
