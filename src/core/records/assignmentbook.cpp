// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmentbook.h"

#include "assignmenttables.h"
#include "attempthistory.h"
#include "classroster.h"
#include "sqldialect.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

using Outcome = AssignmentBook::Outcome;

// readAssignments reads the result by position in this order: 0 id, 3 kind, 7 target_lpm, 8 and 9
// the ISO days. ofTrainee reads the rows of raqim_trainee_assignments with the same reader, so
// that function must return its columns in this order too.
const QString Columns = QStringLiteral(
    "a.assignment_id, a.class_id, c.name, a.kind, a.item, a.speed, a.min_score, a.target_lpm, "
    "a.due_on, a.set_on");

// Binds the values by position, in list order. A failed prepare returns at once without executing.
// On success the returned error is invalid.
QSqlError run(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    if (!query.prepare(sql))
        return query.lastError();
    for (const QVariant &value : values)
        query.addBindValue(value);
    // The bool from exec is ignored; lastError reports any failure.
    query.exec();
    return query.lastError();
}

// Returns lastError after the loop, so a failure while stepping through the rows is reported as
// well as one from the query.
QSqlError readAssignments(QSqlQuery &query, QVector<Assignment> *assignments)
{
    while (query.next()) {
        const std::optional<Assignment::Kind> kind
            = Assignment::kindFromName(query.value(3).toString());
        // A kind a later version of the program set is not this one's to show.
        if (!kind)
            continue;
        Assignment assignment;
        assignment.id = query.value(0).toLongLong();
        assignment.classId = query.value(1).toLongLong();
        assignment.className = query.value(2).toString();
        assignment.kind = *kind;
        assignment.item = query.value(4).toInt();
        assignment.speed = query.value(5).toString();
        assignment.minScore = query.value(6).toDouble();
        // A NULL target_lpm leaves targetSpeed unset, which means no target speed.
        if (!query.value(7).isNull())
            assignment.targetSpeed = query.value(7).toInt();
        // Days are stored as ISO text; text that does not parse gives an invalid QDate.
        assignment.due = QDate::fromString(query.value(8).toString(), Qt::ISODate);
        assignment.setOn = QDate::fromString(query.value(9).toString(), Qt::ISODate);
        assignments->append(assignment);
    }
    return query.lastError();
}

// Orders by due day and breaks ties by id. For example, two assignments due on the same day with
// ids 9 and 4 come out as 4, then 9.
void sortByDue(QVector<Assignment> *assignments)
{
    std::stable_sort(
        assignments->begin(), assignments->end(), [](const Assignment &a, const Assignment &b) {
            return a.due != b.due ? a.due < b.due : a.id < b.id;
        });
}

// Gives the oldest setOn; for example, days set on 3 March and 1 March give 1 March. Returns an
// invalid date for an empty list, which is why the callers only use it after checking that the
// list is not empty.
QDate earliestSet(const QVector<Assignment> &assignments)
{
    QDate earliest;
    for (const Assignment &assignment : assignments) {
        if (!earliest.isValid() || assignment.setOn < earliest)
            earliest = assignment.setOn;
    }
    return earliest;
}

} // namespace

AssignmentBook::AssignmentBook(TraineeDatabase &records)
    : m_records(records)
{
}

// Returns false only when the check itself failed, and *kept is then false. Without the pupil
// functions it checks that the table exists; with them it asks the server for the function.
bool AssignmentBook::isKept(bool *kept)
{
    *kept = false;
    if (!m_records.readsThroughPupilFunctions())
        return m_records.tableExists(AssignmentTables::Table, kept);
    // A lab's role reads no table: the server has assignments when it has the function.
    return m_records.read([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // PostgreSQL's to_regprocedure gives NULL when no such function exists, so the query
        // yields false instead of an error.
        const QSqlError error = run(query,
            QStringLiteral(
                "SELECT to_regprocedure('raqim_trainee_assignments(text, text)') IS NOT NULL"),
            {});
        if (!error.isValid() && query.next())
            *kept = query.value(0).toBool();
        return query.lastError();
    });
}

AssignmentBook::Outcome AssignmentBook::set(Assignment *assignment)
{
    // Cleared first so that an early return never leaves an id from earlier.
    assignment->id = 0;
    if (!assignment->isValid())
        return Outcome::Invalid;
    bool kept = false;
    // The assignment's validity is checked before any database access, and whether assignments are
    // kept is checked before writing.
    if (!isKept(&kept))
        return Outcome::Failed;
    if (!kept)
        return Outcome::NotKept;
    Outcome outcome = Outcome::Done;
    // The class lookup and the insert run in one write callback, and outcome is set from inside
    // it.
    const bool written = m_records.write([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        QSqlError error
            = run(query, QStringLiteral("SELECT name FROM raqim_classes WHERE class_id = ?"),
                { assignment->classId });
        if (error.isValid())
            return error;
        // A missing class is not a database error: the callback returns an invalid error, so the
        // write succeeds and NoSuchClass is what the caller gets.
        if (!query.next()) {
            outcome = Outcome::NoSuchClass;
            return query.lastError();
        }
        assignment->className = query.value(0).toString();
        outcome = Outcome::Done;
        // Kept as text, never NULL, when any speed will do.
        const QString speed = assignment->speed.isEmpty() ? QStringLiteral("") : assignment->speed;
        // A null Int QVariant binds NULL to target_lpm when there is no target speed;
        // readAssignments reads that back as unset.
        const QVariant target = assignment->targetSpeed ? QVariant(*assignment->targetSpeed)
                                                        : QVariant(QMetaType(QMetaType::Int));
        error = run(query,
            QStringLiteral("INSERT INTO raqim_assignments (class_id, kind, item, speed, min_score, "
                           "target_lpm, due_on, set_on) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                           "RETURNING assignment_id"),
            { assignment->classId, Assignment::kindName(assignment->kind), assignment->item, speed,
                assignment->minScore, target, assignment->due.toString(Qt::ISODate),
                assignment->setOn.toString(Qt::ISODate) });
        // The id is set only when the insert returned its generated row.
        if (!error.isValid() && query.next())
            assignment->id = query.value(0).toLongLong();
        return query.lastError();
    });
    // The callback may have set an id before the write as a whole failed, so it is cleared again
    // here.
    if (!written)
        assignment->id = 0;
    return written ? outcome : Outcome::Failed;
}

AssignmentBook::Outcome AssignmentBook::remove(qint64 id)
{
    bool kept = false;
    if (!isKept(&kept))
        return Outcome::Failed;
    // With no assignments kept there is nothing to remove, so this reports Done.
    if (!kept)
        return Outcome::Done;
    const bool written = m_records.write([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        return run(
            query, QStringLiteral("DELETE FROM raqim_assignments WHERE assignment_id = ?"), { id });
    });
    return written ? Outcome::Done : Outcome::Failed;
}

bool AssignmentBook::ofClass(qint64 classId, QVector<Assignment> *assignments)
{
    assignments->clear();
    bool kept = false;
    if (!isKept(&kept))
        return false;
    if (!kept)
        return true;
    const bool read = m_records.read([&](QSqlDatabase &db) {
        // Cleared again inside the callback so that, if the callback runs more than once, the rows
        // are not appended twice.
        assignments->clear();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        const QSqlError error = run(query,
            QStringLiteral("SELECT %1 FROM raqim_assignments a "
                           "JOIN raqim_classes c ON c.class_id = a.class_id WHERE a.class_id = ?")
                .arg(Columns),
            { classId });
        return error.isValid() ? error : readAssignments(query, assignments);
    });
    // Sorted whether or not the read succeeded, so after a failure the list may hold only part of
    // the rows.
    sortByDue(assignments);
    return read;
}

bool AssignmentBook::ofTrainee(
    const QString &trainee, const QDate &today, QVector<Progress> *progress)
{
    progress->clear();
    bool kept = false;
    if (!isKept(&kept))
        return false;
    if (!kept)
        return true;
    QVector<Assignment> assignments;
    const bool throughFunction = m_records.readsThroughPupilFunctions();
    // The match key serves as the function's argument, as the member key in the join, and as the
    // key into the attempts grouped by readAttempts.
    const QString key = TraineeName::matchKey(trainee);
    // An empty PIN session is bound as a NULL text value instead of an empty string.
    const QString session = m_records.pinSession(trainee);
    const bool read = m_records.read([&](QSqlDatabase &db) {
        assignments.clear();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        const QSqlError error = throughFunction
            ? run(query, QStringLiteral("SELECT * FROM raqim_trainee_assignments(?, ?)"),
                { key,
                    session.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                      : QVariant(session) })
            : run(query,
                QStringLiteral("SELECT %1 FROM raqim_assignments a "
                               "JOIN raqim_classes c ON c.class_id = a.class_id "
                               "JOIN raqim_class_members m ON m.class_id = a.class_id "
                               "WHERE m.trainee_key = ?")
                    .arg(Columns),
                { key });
        return error.isValid() ? error : readAssignments(query, &assignments);
    });
    if (!read)
        return false;
    // With no assignments there is nothing to check, so the attempt history is not read.
    if (assignments.isEmpty())
        return true;
    sortByDue(&assignments);
    QHash<QString, QVector<Attempt>> attempts;
    // Filters by the trainee with no class name. The history is bounded below by the oldest setOn
    // among the assignments, because no attempt before it can count.
    if (!readAttempts(trainee, QString(), earliestSet(assignments), &attempts))
        return false;
    // A trainee with no attempts gets an empty vector, so each assignment reads as Open or Late.
    const QVector<Attempt> own = attempts.value(key);
    for (const Assignment &assignment : std::as_const(assignments))
        progress->append(
            { assignment, { { trainee, AssignmentCheck::check(assignment, own, today) } } });
    return true;
}

bool AssignmentBook::classProgress(qint64 classId, const QDate &today, QVector<Progress> *progress)
{
    progress->clear();
    QVector<Assignment> assignments;
    // ofClass already gives an empty list, with true, when assignments are not kept.
    if (!ofClass(classId, &assignments))
        return false;
    if (assignments.isEmpty())
        return true;
    QStringList members;
    if (!ClassRoster(m_records).members(classId, &members))
        return false;
    QHash<QString, QVector<Attempt>> attempts;
    // Filters by the class name with no trainee. Every assignment here has the same classId, so
    // the first one's className stands for all of them.
    if (!readAttempts(
            QString(), assignments.first().className, earliestSet(assignments), &attempts))
        return false;
    for (const Assignment &assignment : std::as_const(assignments)) {
        Progress item { assignment, {} };
        for (const QString &member : std::as_const(members)) {
            // A member with no attempts gets an empty vector from value().
            item.trainees.append({ member,
                AssignmentCheck::check(
                    assignment, attempts.value(TraineeName::matchKey(member)), today) });
        }
        progress->append(item);
    }
    return true;
}

// Example: assignments set on 10 March read attempts from 9 March. AssignmentCheck then drops any
// attempt whose local start day is before the day it was set.
bool AssignmentBook::readAttempts(const QString &trainee, const QString &className,
    const QDate &since, QHash<QString, QVector<Attempt>> *byTrainee)
{
    AttemptHistory::Filter filter;
    filter.trainee = trainee;
    filter.className = className;
    // The history keeps its times in UTC, and the school's day may begin before UTC's.
    filter.since = since.addDays(-1);
    // Each entry is appended under the match key of its trainee's name, in the order forEach
    // delivers them; the callback returns true for every entry.
    return AttemptHistory(m_records).forEach(filter, [&](const AttemptHistory::Entry &entry) {
        (*byTrainee)[TraineeName::matchKey(entry.trainee)].append(entry.attempt);
        return true;
    });
}
