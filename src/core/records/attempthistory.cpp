// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempthistory.h"

#include "attempttables.h"
#include "pupilfunctions.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Times are kept as ISO 8601 text in UTC (AttemptTables).
QDateTime timeFrom(const QString &text)
{
    // The text parsed as ISO 8601 is turned to UTC, so that a time read back compares and shows
    // the same way whatever offset its text carried.
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.toUTC();
}

// A NULL column gives no value rather than 0, so that a score or target left out by the write is
// read back as none.
std::optional<double> numberFrom(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

// A kind this program does not know (kept by a newer one) is left out rather than shown as
// something it is not.
QString knownKinds()
{
    // One placeholder per kind in Attempt::AllKinds, joined by commas: with three kinds it gives
    // "?,?,?". Filter::bind adds the kind names in the same order.
    return QStringList(int(std::size(Attempt::AllKinds)), QStringLiteral("?"))
        .join(QLatin1Char(','));
}

} // namespace

// Only a reference is held: the trainee database must outlive this object.
AttemptHistory::AttemptHistory(TraineeDatabase &trainees)
    : m_trainees(trainees)
{
}

// The write gets a fresh key and is handed to the trainee database, which keeps it or queues it.
bool AttemptHistory::record(const QString &trainee, const Attempt &attempt)
{
    return m_trainees.keep(AttemptTables::toWrite(trainee, attempt));
}

bool AttemptHistory::read(const QString &trainee, QVector<Entry> *entries)
{
    Filter filter;
    filter.trainee = trainee;
    entries->clear();
    return forEach(filter, [&](const Entry &entry) {
        entries->append(entry);
        return true;
    });
}

// A default Filter has a null trainee and class and an invalid day, so only the condition on known
// kinds is left.
bool AttemptHistory::readAll(QVector<Entry> *entries)
{
    entries->clear();
    return forEach(Filter(), [&](const Entry &entry) {
        entries->append(entry);
        return true;
    });
}

// The return tells whether the check could be made; kept tells whether the table is there. Every
// reader below treats false as a failure and a missing table as an empty history.
bool AttemptHistory::hasTables(bool *kept)
{
    // Records from before the history (a file that could not be given its tables) hold none.
    return m_trainees.tableExists(AttemptTables::AttemptTable, kept);
}

// The kind condition always comes first, then trainee, class and day in that order, which bind()
// must follow. With a trainee and a day and alias "h.": "h.kind IN (?,?,?) AND h.trainee_key = ?
// AND h.started_at >= ?".
QString AttemptHistory::Filter::condition(const QString &alias) const
{
    QStringList conditions { alias + QStringLiteral("kind IN (") + knownKinds()
        + QLatin1Char(')') };
    // isNull, not isEmpty: an empty but non-null name still adds the condition.
    if (!trainee.isNull())
        conditions << alias + QStringLiteral("trainee_key = ?");
    // The class is found by its name key, as its members are found by theirs.
    if (!className.isNull())
        conditions << alias
                + QStringLiteral("trainee_key IN (SELECT m.trainee_key FROM raqim_class_members m "
                                 "JOIN raqim_classes c ON c.class_id = m.class_id "
                                 "WHERE c.name_key = ?)");
    if (since.isValid())
        conditions << alias + QStringLiteral("started_at >= ?");
    return conditions.join(QStringLiteral(" AND "));
}

// The values go in the order of the placeholders condition() writes.
void AttemptHistory::Filter::bind(QSqlQuery &query) const
{
    for (const Attempt::Kind kind : Attempt::AllKinds)
        query.addBindValue(Attempt::kindName(kind));
    if (!trainee.isNull())
        query.addBindValue(TraineeName::matchKey(trainee));
    if (!className.isNull())
        query.addBindValue(TraineeName::matchKey(className));
    // Times are kept in UTC as ISO 8601 text, which sorts as the times do.
    if (since.isValid())
        query.addBindValue(QDateTime(since, QTime(0, 0), Qt::UTC).toString(Qt::ISODate));
}

// Through the functions the source takes its own parameters (bindSource) and already carries the
// key columns, so withKeys only matters for the tables. The LEFT JOIN keeps an attempt with no key
// rows, as one row with NULL key columns.
QString AttemptHistory::attempts(const Filter &filter, bool withKeys)
{
    // A lab's PC reads one trainee's attempts through the server's function, never the table.
    if (!filter.trainee.isNull() && m_trainees.readsThroughPupilFunctions())
        return PupilFunctions::attemptsSource() + QStringLiteral(" h");
    return withKeys ? QStringLiteral(
               "attempt_history h LEFT JOIN attempt_keys k ON k.attempt_id = h.attempt_id")
                    : QStringLiteral("attempt_history h");
}

// Two values, the trainee's match key and the PIN session or a null string when there is none;
// they come before the filter's values because the source stands before the WHERE.
void AttemptHistory::bindSource(QSqlQuery &query, const Filter &filter)
{
    if (!filter.trainee.isNull() && m_trainees.readsThroughPupilFunctions()) {
        query.addBindValue(TraineeName::matchKey(filter.trainee));
        const QString session = m_trainees.pinSession(filter.trainee);
        query.addBindValue(
            session.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(session));
    }
}

// The count is zeroed first, so it is 0 on a failure or when there are no tables.
bool AttemptHistory::count(const Filter &filter, int *count)
{
    *count = 0;
    bool kept = false;
    if (!hasTables(&kept))
        return false;
    if (!kept)
        return true;
    // The function's rows carry the key columns, so an attempt can come once per key:
    // COUNT(DISTINCT h.attempt_id) counts it once.
    const bool throughFunctions
        = !filter.trainee.isNull() && m_trainees.readsThroughPupilFunctions();
    const QString source = attempts(filter, false);
    // The lambda returns an empty QSqlError on success; the trainee database runs it and may run
    // it again after the connection was lost.
    return m_trainees.read([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        if (!query.prepare(QStringLiteral("SELECT COUNT(%1) FROM %2 WHERE ")
                               .arg(throughFunctions ? QStringLiteral("DISTINCT h.attempt_id")
                                                     : QStringLiteral("*"),
                                   source)
                + filter.condition(QStringLiteral("h."))))
            return query.lastError();
        bindSource(query, filter);
        filter.bind(query);
        if (!query.exec())
            return query.lastError();
        *count = query.next() ? query.value(0).toInt() : 0;
        return query.lastError();
    });
}

bool AttemptHistory::forEach(const Filter &filter, const std::function<bool(const Entry &)> &each)
{
    bool kept = false;
    if (!hasTables(&kept))
        return false;
    if (!kept)
        return true;
    // One statement, read row by row as the engine steps through it, in the order of the unique
    // key: the rows of one attempt come together, and nothing more than one attempt is held.
    // Read again after the records were held or the connection lost, it hands over only what
    // it had not handed over yet.
    int handed = 0;
    const bool throughFunctions
        = !filter.trainee.isNull() && m_trainees.readsThroughPupilFunctions();
    // Key columns come from "k." of the join, or from "h." of the function's rows.
    const QString keys = throughFunctions ? QStringLiteral("h.") : QStringLiteral("k.");
    const QString source = attempts(filter, true);
    return m_trainees.read([&](QSqlDatabase &db) {
        QSqlQuery query(db);
        // Forward-only, so the driver need not keep rows already stepped past.
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral(
                "SELECT h.attempt_id, h.trainee_name, h.attempt_number, h.kind, h.item, "
                "h.started_at, h.seconds, h.typed_letters, h.errors, h.net_lpm, h.score, "
                "h.target_lpm, %3expected_char, %3typed_char, %3times "
                "FROM %2 WHERE %1 ORDER BY h.trainee_key, h.attempt_number")
                               .arg(filter.condition(QStringLiteral("h.")), source, keys)))
            return query.lastError();
        bindSource(query, filter);
        filter.bind(query);
        if (!query.exec())
            return query.lastError();
        // read counts the attempts met in this run; handed lives across runs. If 40 were handed
        // over before the connection was lost, the next run counts 1 to 40 again without handing
        // them, and hands 41 on; this relies on the ORDER BY giving the same order each time.
        int read = 0;
        std::optional<Entry> entry;
        QString current;
        const auto handOver = [&] {
            ++read;
            if (read <= handed)
                return true;
            ++handed;
            return each(*entry);
        };
        while (query.next()) {
            const QString id = query.value(0).toString();
            // A new id ends the attempt being gathered: the ORDER BY on the unique key keeps the
            // rows of one attempt together.
            if (id != current) {
                // A stop asked for by each returns an empty error, as on success, so forEach does
                // not report it as a failure.
                if (entry && !handOver())
                    return QSqlError();
                current = id;
                entry = entryFrom(query);
            }
            // NULL here means the LEFT JOIN found no key rows for this attempt.
            if (!query.value(12).isNull()) {
                // The columns hold UTF-16 code units, turned back into QChar as they were kept.
                entry->attempt.keys.add(QChar(char16_t(query.value(12).toInt())),
                    QChar(char16_t(query.value(13).toInt())), query.value(14).toInt());
            }
        }
        // A failure while stepping must not pass for the end of the rows.
        if (query.lastError().isValid())
            return query.lastError();
        // The last attempt has no following id to end it, so it is handed over here; nothing
        // follows, so its answer is not needed.
        if (entry)
            handOver();
        return QSqlError();
    });
}

bool AttemptHistory::summarize(const QString &trainee, int latest, Summary *summary)
{
    *summary = Summary();
    bool kept = false;
    if (!hasTables(&kept))
        return false;
    if (!kept)
        return true;
    bool totals = false;
    // Records not brought to the version with key totals lack the table; the keys are then added
    // up from attempt_keys below.
    if (!m_trainees.tableExists(AttemptTables::KeyTotalsTable, &totals))
        return false;
    Filter filter;
    filter.trainee = trainee;
    const bool throughFunctions = m_trainees.readsThroughPupilFunctions();
    const QString source = attempts(filter, false);
    return m_trainees.read([&](QSqlDatabase &db) {
        *summary = Summary();
        QSqlQuery count(db);
        if (!count.prepare(QStringLiteral("SELECT COUNT(%1) FROM %2 WHERE ")
                               .arg(throughFunctions ? QStringLiteral("DISTINCT h.attempt_id")
                                                     : QStringLiteral("*"),
                                   source)
                + filter.condition(QStringLiteral("h."))))
            return count.lastError();
        bindSource(count, filter);
        filter.bind(count);
        if (!count.exec())
            return count.lastError();
        summary->count = count.next() ? count.value(0).toInt() : 0;
        // No attempts: latest and keys stay empty and the other statements are not run.
        if (summary->count == 0)
            return count.lastError();
        // Each statement is finished before the next one runs on the same connection.
        count.finish();

        // The latest, by the unique key; the index hands them over without sorting.
        QSqlQuery last(db);
        last.setForwardOnly(true);
        // Newest first with LIMIT, so only the latest rows are read; a negative latest gives LIMIT
        // 0. h.trainee_key is selected so that the DISTINCT form may order by it, as SQL asks of
        // ordering columns under DISTINCT.
        if (!last.prepare(
                QStringLiteral(
                    "SELECT %3h.attempt_id, h.trainee_name, h.attempt_number, h.kind, h.item, "
                    "h.started_at, h.seconds, h.typed_letters, h.errors, h.net_lpm, h.score, "
                    "h.target_lpm, h.trainee_key FROM %4 "
                    "WHERE %1 ORDER BY h.trainee_key DESC, h.attempt_number DESC LIMIT %2")
                    .arg(filter.condition(QStringLiteral("h.")))
                    .arg(std::max(0, latest))
                    .arg(throughFunctions ? QStringLiteral("DISTINCT ") : QString(), source)))
            return last.lastError();
        bindSource(last, filter);
        filter.bind(last);
        if (!last.exec())
            return last.lastError();
        // Prepending turns newest-first into oldest first: with 12 attempts and latest 5, rows 12
        // down to 8 end up as 8 to 12.
        while (last.next())
            summary->latest.prepend(entryFrom(last));
        if (last.lastError().isValid())
            return last.lastError();
        last.finish();

        // Added up as the attempts were kept (AttemptTables::keyTotalsStatements); records the
        // program could not bring to that version are added up here.
        QSqlQuery keys(db);
        keys.setForwardOnly(true);
        // Three sources give the same three columns: the server's function, the kept totals, or
        // the sums made here from every attempt's keys.
        const QString sums = throughFunctions
            ? QStringLiteral("SELECT expected_char, typed_char, times FROM ")
                + PupilFunctions::keyTotalsSource() + QStringLiteral(" t")
            : totals
            ? QStringLiteral("SELECT expected_char, typed_char, times FROM attempt_key_totals "
                             "WHERE trainee_key = ?")
            : QStringLiteral("SELECT k.expected_char, k.typed_char, SUM(k.times) "
                             "FROM attempt_history h JOIN attempt_keys k "
                             "ON k.attempt_id = h.attempt_id WHERE h.trainee_key = ? "
                             "GROUP BY k.expected_char, k.typed_char");
        if (!keys.prepare(sums))
            return keys.lastError();
        // Only the function takes bindSource's values; the two other statements take the trainee's
        // match key alone, and no filter values.
        bindSource(keys, filter);
        if (!throughFunctions)
            keys.addBindValue(TraineeName::matchKey(trainee));
        if (!keys.exec())
            return keys.lastError();
        while (keys.next()) {
            summary->keys.add(QChar(char16_t(keys.value(0).toInt())),
                QChar(char16_t(keys.value(1).toInt())), keys.value(2).toInt());
        }
        return keys.lastError();
    });
}

// The column order is that of forEach and of summarize's latest query: 0 is the attempt id, 1 to
// 11 the fields read here.
AttemptHistory::Entry AttemptHistory::entryFrom(const QSqlQuery &query)
{
    Entry entry;
    entry.trainee = query.value(1).toString();
    entry.number = query.value(2).toInt();
    Attempt &attempt = entry.attempt;
    // The filters keep to the kinds this program knows.
    attempt.kind = Attempt::kindFromName(query.value(3).toString()).value_or(Attempt::Kind::Lesson);
    attempt.item = query.value(4).toString();
    attempt.startedAt = timeFrom(query.value(5).toString());
    attempt.seconds = query.value(6).toInt();
    attempt.typedLetters = query.value(7).toInt();
    attempt.errors = query.value(8).toInt();
    attempt.netLettersPerMinute = query.value(9).toInt();
    // NULL score and target columns come back as no value through numberFrom.
    attempt.score = numberFrom(query.value(10));
    attempt.targetSpeed = numberFrom(query.value(11));
    return entry;
}
