// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "rosterreport.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class TraineeDatabase;

// The classes of the records and their rosters (ClassTables), as the teacher manages them: a
// class is made, renamed and removed; a trainee of the records, or a new one added to them as the
// sign-in adds one, joins or leaves it. Names of classes and of trainees are taken as the sign-in
// takes a trainee's: without their leading and trailing spaces, compared letter case aside.
//
// Every change is one write transaction of the records (TraineeDatabase::write). A failure of the
// records is told as Failed, with the records' failure() set.
class ClassRoster
{
public:
    enum class Outcome {
        Done,
        AlreadyThere, // the trainee is in the class already
        NameTaken, // another class has the name
        NoSuchClass,
        BadName, // no name the records can keep (RosterReport::Reason)
        Failed,
    };
    struct Class
    {
        qint64 id = 0;
        QString name;
    };
    // A name in a list, with the line of the file it came from (0 for none).
    struct Entry
    {
        int line = 0;
        QString name;
    };

    // records opened (openTraineeTable).
    explicit ClassRoster(TraineeDatabase &records);

    // Why the records would not take name as a trainee's or a class's; none when they would.
    std::optional<RosterReport::Reason> refusal(const QString &name);

    Outcome make(const QString &name, qint64 *id);
    Outcome rename(qint64 id, const QString &name);
    // The class and its roster; the trainees' records stay.
    Outcome remove(qint64 id);
    // newTrainee tells whether the name was added to the records.
    Outcome addTrainee(qint64 id, const QString &name, bool *newTrainee = nullptr);
    // Done also when the trainee was not in the class.
    Outcome removeTrainee(qint64 id, const QString &name);
    // Each name of entries that the records would take, in one transaction: all of them, or, on
    // a failure, none. report says what came of each.
    Outcome addTrainees(qint64 id, const QVector<Entry> &entries, RosterReport *report);

    // Every class, by name.
    bool classes(QVector<Class> *classes);
    // The class's trainees, by name, as the records keep their names.
    bool members(qint64 id, QStringList *names);
    // The classes the trainee is in, by name: on a lab's PC through the server's function, which
    // tells no other trainee's.
    bool classesOf(const QString &trainee, QVector<Class> *classes);

private:
    TraineeDatabase &m_records;
};
