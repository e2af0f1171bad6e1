// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroster.h"

#include "recordsschema.h"
#include "sqldialect.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

using Outcome = ClassRoster::Outcome;

// Runs sql with values bound; row tells whether it gave a row.
QSqlError run(QSqlQuery &query, const QString &sql, const QVariantList &values, bool *row = nullptr)
{
    // Values bind to the positional placeholders in order; with row, the query is left on its
    // first row so the caller can read it (make reads the new id this way). The error is read
    // after next, so a failing fetch is reported too.
    if (!query.prepare(sql))
        return query.lastError();
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return query.lastError();
    // Without row the query stays before its first row, which readClasses relies on to step
    // through every row.
    if (row)
        *row = query.next();
    return query.lastError();
}

// exists is true only when a class with that id has a row.
QSqlError classExists(QSqlDatabase &db, qint64 id, bool *exists)
{
    QSqlQuery query(db);
    return run(
        query, QStringLiteral("SELECT 1 FROM raqim_classes WHERE class_id = ?"), { id }, exists);
}

// Runs body in one write to the class id: the outcome is NoSuchClass when there is no such class,
// else Done unless body sets another.
template<typename Body>
bool writeToClass(TraineeDatabase &records, qint64 id, Outcome *outcome, Body body)
{
    // outcome is set again on each run of the body, so a run repeated from the start begins from
    // NoSuchClass.
    return records.write([&](QSqlDatabase &db) {
        *outcome = Outcome::NoSuchClass;
        bool exists = false;
        const QSqlError error = classExists(db, id, &exists);
        // A missing class returns no error, so the write succeeds and the caller learns of it from
        // outcome alone.
        if (error.isValid() || !exists)
            return error;
        *outcome = Outcome::Done;
        // body may replace Done, as rename does with NameTaken.
        return body(db);
    });
}

// Names in the order the report's name box offers them.
template<typename T, typename Name>
void sortByName(QVector<T> *items, Name name)
{
    // Stable, so names the collator holds equal keep the order they were read in.
    QCollator collator(QLocale(QLocale::Arabic));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(items->begin(), items->end(),
        [&](const T &a, const T &b) { return collator.compare(name(a), name(b)) < 0; });
}

QSqlError readClasses(QSqlQuery &query, QVector<ClassRoster::Class> *classes)
{
    // Reads id then name, the column order both classes and classesOf select.
    while (query.next())
        classes->append({ query.value(0).toLongLong(), query.value(1).toString() });
    return query.lastError();
}

} // namespace

ClassRoster::ClassRoster(TraineeDatabase &records)
    : m_records(records)
{
}

// The reasons are checked in this order, and only the first that applies is reported.
std::optional<RosterReport::Reason> ClassRoster::refusal(const QString &name)
{
    if (TraineeName::isBlank(name))
        return RosterReport::Reason::Blank;
    if (!m_records.nameFits(name))
        return RosterReport::Reason::NotStorable;
    // A name is typed on one line at the sign-in.
    if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
        return RosterReport::Reason::SeveralLines;
    // Compared by matchKey, so the visitor's name in other letter case is refused too.
    if (TraineeName::matchKey(name) == TraineeName::matchKey(TraineeName::VisitorName))
        return RosterReport::Reason::Visitor;
    return std::nullopt;
}

// id stays 0 on every outcome but Done.
ClassRoster::Outcome ClassRoster::make(const QString &name, qint64 *id)
{
    *id = 0;
    if (refusal(name))
        return Outcome::BadName;
    const QString key = TraineeName::matchKey(name);
    Outcome outcome = Outcome::Done;
    const bool written = m_records.write([&](QSqlDatabase &db) {
        // Set again on each run of the write, so a repeated run does not keep the last run's
        // NameTaken.
        outcome = Outcome::Done;
        QSqlQuery query(db);
        const QString find
            = QStringLiteral("SELECT class_id FROM raqim_classes WHERE name_key = ?");
        bool taken = false;
        QSqlError error = run(query, find, { key }, &taken);
        // An error also sets NameTaken, but the write then fails and make returns Failed.
        if (error.isValid() || taken) {
            outcome = Outcome::NameTaken;
            return error;
        }
        // The name is kept trimmed for display, and the key is what every lookup compares.
        error
            = run(query, QStringLiteral("INSERT INTO raqim_classes (name, name_key) VALUES (?, ?)"),
                { TraineeName::trimmed(name), key });
        if (error.isValid())
            return error;
        bool made = false;
        // The new id is read back by name_key with the same statement on both engines; the check
        // above leaves that key to this class alone.
        error = run(query, find, { key }, &made);
        if (made)
            *id = query.value(0).toLongLong();
        return error;
    });
    // Failed whenever the write fails, whatever outcome the body set.
    return written ? outcome : Outcome::Failed;
}

ClassRoster::Outcome ClassRoster::rename(qint64 id, const QString &name)
{
    if (refusal(name))
        return Outcome::BadName;
    const QString key = TraineeName::matchKey(name);
    Outcome outcome = Outcome::Done;
    const bool written = writeToClass(m_records, id, &outcome, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        bool taken = false;
        // The class itself may take its own name in other letter case.
        QSqlError error = run(query,
            QStringLiteral("SELECT 1 FROM raqim_classes WHERE name_key = ? AND class_id <> ?"),
            { key, id }, &taken);
        outcome = taken ? Outcome::NameTaken : Outcome::Done;
        if (error.isValid() || taken)
            return error;
        return run(query,
            QStringLiteral("UPDATE raqim_classes SET name = ?, name_key = ? WHERE class_id = ?"),
            { TraineeName::trimmed(name), key, id });
    });
    return written ? outcome : Outcome::Failed;
}

ClassRoster::Outcome ClassRoster::remove(qint64 id)
{
    Outcome outcome = Outcome::Done;
    const bool written = writeToClass(m_records, id, &outcome, [&](QSqlDatabase &db) {
        // A file's engine keeps no reference unless asked on each connection: the roster and
        // the class's work go first, by hand, on either engine. A server's records from before
        // assignments were kept lack their table, and a server ends the transaction on a
        // statement that fails: there they go by the reference alone.
        QSqlQuery query(db);
        QSqlError error = run(
            query, QStringLiteral("DELETE FROM raqim_class_members WHERE class_id = ?"), { id });
        if (error.isValid())
            return error;
        if (!m_records.location().isServer()) {
            // Only a file's records get here; a missing assignments table is passed over, and any
            // other error ends the write.
            error = run(
                query, QStringLiteral("DELETE FROM raqim_assignments WHERE class_id = ?"), { id });
            if (error.isValid()
                && SqlDialect(SqlDialect::Engine::Sqlite).classify(error)
                    != SqlDialect::Fault::MissingTable)
                return error;
        }
        // The class goes last, after the rows that name it.
        return run(query, QStringLiteral("DELETE FROM raqim_classes WHERE class_id = ?"), { id });
    });
    return written ? outcome : Outcome::Failed;
}

ClassRoster::Outcome ClassRoster::addTrainee(qint64 id, const QString &name, bool *newTrainee)
{
    if (newTrainee)
        *newTrainee = false;
    RosterReport report;
    const Outcome outcome = addTrainees(id, { Entry { 0, name } }, &report);
    if (outcome != Outcome::Done)
        return outcome;
    // A refused name, having never reached the transaction, shows only in report.refused.
    if (!report.refused.isEmpty())
        return Outcome::BadName;
    if (newTrainee)
        *newTrainee = !report.newTrainees.isEmpty();
    return report.alreadyThere.isEmpty() ? Outcome::Done : Outcome::AlreadyThere;
}

ClassRoster::Outcome ClassRoster::addTrainees(
    qint64 id, const QVector<Entry> &entries, RosterReport *report)
{
    // Looked at before the transaction: the records' rules, not their content.
    RosterReport checked;
    // Names are checked once against refusal, outside the write; only those that pass are tried in
    // it.
    QVector<Entry> taken;
    for (const Entry &entry : entries) {
        if (const auto reason = refusal(entry.name))
            checked.refused.append({ entry.line, entry.name, *reason });
        else
            taken.append(entry);
    }
    Outcome outcome = Outcome::Done;
    *report = checked;
    const bool written = writeToClass(m_records, id, &outcome, [&](QSqlDatabase &db) {
        // Tried again from the start while the records are held by another program.
        *report = checked;
        QSqlError error;
        // Keys met in this call: a name given twice, say in two letter cases, is reported already
        // there the second time without another query.
        QSet<QString> seen;
        QSqlQuery query(db);
        for (const Entry &entry : taken) {
            const QString key = TraineeName::matchKey(entry.name);
            bool member = seen.contains(key);
            if (!member) {
                error = run(query,
                    QStringLiteral("SELECT 1 FROM raqim_class_members "
                                   "WHERE class_id = ? AND trainee_key = ?"),
                    { id, key }, &member);
                if (error.isValid())
                    return error;
            }
            seen.insert(key);
            QString stored;
            bool added = false;
            if (member) {
                report->alreadyThere << TraineeName::trimmed(entry.name);
                continue;
            }
            // stored is the name put in report->added, and added decides whether it also goes to
            // newTrainees.
            error = m_records.ensureTrainee(db, entry.name, &stored, &added);
            if (error.isValid())
                return error;
            // Membership is kept by the name key, not by the record's name.
            error = run(query,
                QStringLiteral(
                    "INSERT INTO raqim_class_members (class_id, trainee_key) VALUES (?, ?)"),
                { id, key });
            if (error.isValid())
                return error;
            report->added << stored;
            if (added)
                report->newTrainees << stored;
        }
        return QSqlError();
    });
    // On failure nothing written is reported: only the refusals found before the transaction
    // remain.
    if (!written) {
        *report = checked;
        return Outcome::Failed;
    }
    return outcome;
}

ClassRoster::Outcome ClassRoster::removeTrainee(qint64 id, const QString &name)
{
    Outcome outcome = Outcome::Done;
    // A name not on the roster deletes nothing and still gives Done.
    const bool written = writeToClass(m_records, id, &outcome, [&](QSqlDatabase &db) {
        QSqlQuery query(db);
        return run(query,
            QStringLiteral(
                "DELETE FROM raqim_class_members WHERE class_id = ? AND trainee_key = ?"),
            { id, TraineeName::matchKey(name) });
    });
    return written ? outcome : Outcome::Failed;
}

bool ClassRoster::classes(QVector<Class> *classes)
{
    const bool read = m_records.read([&](QSqlDatabase &db) {
        // Cleared inside the read, so a read run again starts empty.
        classes->clear();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        const QSqlError error
            = run(query, QStringLiteral("SELECT class_id, name FROM raqim_classes"), {});
        return error.isValid() ? error : readClasses(query, classes);
    });
    // Sorted by name with the collator after the read, since the statement asks for no order.
    sortByName(classes, [](const Class &c) { return c.name; });
    return read;
}

bool ClassRoster::members(qint64 id, QStringList *names)
{
    // The engine decides recordOrder, which picks a key's first record in members.
    const SqlDialect dialect(m_records.location().isServer() ? SqlDialect::Engine::Postgres
                                                             : SqlDialect::Engine::Sqlite);
    const bool read = m_records.read([&](QSqlDatabase &db) {
        names->clear();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The first record of the key, as the records find a name.
        const QSqlError error = run(query,
            QStringLiteral("SELECT (SELECT t.%1 FROM %2 t WHERE t.%3 = m.trainee_key "
                           "ORDER BY t.%4 LIMIT 1), m.trainee_key FROM raqim_class_members m "
                           "WHERE m.class_id = ?")
                .arg(RecordsSchema::quoted(RecordsSchema::UserNameColumn),
                    RecordsSchema::quoted(RecordsSchema::TraineeTable),
                    RecordsSchema::quoted(RecordsSchema::NameKeyColumn), dialect.recordOrder()),
            { id });
        if (error.isValid())
            return error;
        // A null name means no trainee record has that key; the key itself is listed instead.
        while (query.next()) {
            const QVariant name = query.value(0);
            names->append(
                name.isNull() ? query.value(1).toString() : TraineeName::trimmed(name.toString()));
        }
        return query.lastError();
    });
    sortByName(names, [](const QString &name) { return name; });
    return read;
}

bool ClassRoster::classesOf(const QString &trainee, QVector<Class> *classes)
{
    // On records read through the pupil functions, raqim_trainee_classes takes the place of the
    // join.
    const bool throughFunction = m_records.readsThroughPupilFunctions();
    const bool read = m_records.read([&](QSqlDatabase &db) {
        classes->clear();
        QSqlQuery query(db);
        query.setForwardOnly(true);
        const QString key = TraineeName::matchKey(trainee);
        const QString session = m_records.pinSession(trainee);
        const QSqlError error = throughFunction
            ? run(query,
                QStringLiteral("SELECT r_class_id, r_name FROM raqim_trainee_classes(?, ?)"),
                { key,
                    session.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                      : QVariant(session) })
            : run(query,
                QStringLiteral("SELECT c.class_id, c.name FROM raqim_classes c "
                               "JOIN raqim_class_members m ON m.class_id = c.class_id "
                               "WHERE m.trainee_key = ?"),
                { key });
        return error.isValid() ? error : readClasses(query, classes);
    });
    sortByName(classes, [](const Class &c) { return c.name; });
    return read;
}
