// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classoverview.h"

#include "attempthistory.h"
#include "attemptstatistics.h"
#include "attempttables.h"
#include "classtables.h"
#include "lessoncatalogue.h"
#include "recordsschema.h"
#include "sqldialect.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "weakestkeys.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace {

// A row's place by the trainee's name key, as the history keeps it.
using Places = QHash<QString, int>;

// With classId, the condition that keeps a statement to the class's roster, on the trainee_key of
// alias ("h." or none), bound by onRosterBind: the engine then reads the roster's rows through the
// trainees' index instead of every trainee's. Empty without.
QString onRoster(const std::optional<qint64> &classId, const QString &alias)
{
    if (!classId)
        return QString();
    return alias
        + QStringLiteral("trainee_key IN (SELECT trainee_key FROM %1 WHERE class_id = ?)")
              .arg(ClassTables::MemberTable);
}

void onRosterBind(const std::optional<qint64> &classId, QSqlQuery &query)
{
    if (classId)
        query.addBindValue(*classId);
}

// " WHERE " and the condition, or nothing.
QString whereOnRoster(const std::optional<qint64> &classId, const QString &alias)
{
    return classId ? QStringLiteral(" WHERE ") + onRoster(classId, alias) : QString();
}

// " AND " and the condition, or nothing.
QString andOnRoster(const std::optional<qint64> &classId, const QString &alias)
{
    return classId ? QStringLiteral(" AND ") + onRoster(classId, alias) : QString();
}

// The class's number, found by class_id or name_key; none when there is no such class.
QSqlError findClass(
    QSqlDatabase &db, const QString &column, const QVariant &value, std::optional<qint64> *id)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT class_id FROM %1 WHERE %2 = ?")
                           .arg(ClassTables::ClassTable, column)))
        return query.lastError();
    query.addBindValue(value);
    if (!query.exec())
        return query.lastError();
    if (query.next())
        *id = query.value(0).toLongLong();
    return query.lastError();
}

// Everyone's records, or, with classId, those of the class's roster, joined by the name key in
// the statement itself so that a class of a few among many costs no more than its own rows.
QSqlError readTrainees(QSqlDatabase &db, const SqlDialect &dialect,
    const std::optional<qint64> &classId, QVector<ClassOverviewRow> *rows, Places *places)
{
    QStringList columns;
    for (const QString &column : RecordsSchema::recordColumns())
        columns << QStringLiteral("t.") + RecordsSchema::quoted(column);
    QString sql = QStringLiteral("SELECT %1 FROM %2 t")
                      .arg(columns.join(QStringLiteral(", ")),
                          RecordsSchema::quoted(RecordsSchema::TraineeTable));
    if (classId)
        sql += QStringLiteral(" JOIN %1 m ON m.trainee_key = t.%2 AND m.class_id = ? "
                              "ORDER BY t.%3")
                   .arg(ClassTables::MemberTable,
                       RecordsSchema::quoted(RecordsSchema::NameKeyColumn), dialect.recordOrder());
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return query.lastError();
    if (classId)
        query.addBindValue(*classId);
    if (!query.exec())
        return query.lastError();
    const LessonProgress progress = LessonCatalogue::progress();
    const QString visitor = TraineeName::matchKey(TraineeName::VisitorName);
    while (query.next()) {
        ClassOverviewRow row;
        row.name = TraineeName::trimmed(query.value(0).toString());
        const QString key = TraineeName::matchKey(row.name);
        if (row.name.isEmpty() || key == visitor || places->contains(key))
            continue;
        row.lesson
            = std::max(1, progress.hubLevel(progress.signInLevel(query.value(1).toInt()), false));
        for (int lesson = 1; lesson <= ClassOverviewRow::LessonCount; ++lesson) {
            const QVariant score = query.value(1 + lesson);
            if (!score.isNull())
                row.bestScores[size_t(lesson - 1)] = score.toDouble();
        }
        places->insert(key, int(rows->size()));
        rows->append(row);
    }
    return query.lastError();
}

QSqlError readBestScores(QSqlDatabase &db, const QString &straight,
    const std::optional<qint64> &classId, QVector<ClassOverviewRow> *rows, const Places &places)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT trainee_key, item, MAX(score) FROM attempt_history%1 "
                                      "WHERE kind = ? AND score IS NOT NULL%2 "
                                      "GROUP BY trainee_key, item")
                           .arg(straight, andOnRoster(classId, QString()))))
        return query.lastError();
    query.addBindValue(Attempt::kindName(Attempt::Kind::PassTest));
    onRosterBind(classId, query);
    if (!query.exec())
        return query.lastError();
    while (query.next()) {
        const int place = places.value(query.value(0).toString(), -1);
        bool number = false;
        const int lesson = query.value(1).toString().toInt(&number);
        if (place < 0 || !number || lesson < 1 || lesson > ClassOverviewRow::LessonCount)
            continue;
        // Rounded as the record keeps a score, so that the two compare.
        const double best = std::round(query.value(2).toDouble() * 100) / 100;
        std::optional<double> &score = (*rows)[place].bestScores[size_t(lesson - 1)];
        if (!score || best > *score)
            score = best;
    }
    return query.lastError();
}

QSqlError readLatest(QSqlDatabase &db, const std::optional<qint64> &classId,
    QVector<ClassOverviewRow> *rows, const Places &places)
{
    const AttemptHistory::Filter known;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Each trainee's latest attempt number, read off the index, then the attempts up to
    // TrendLength before it, looked up in the same index. For a class's roster, each member's
    // latest is one step back along the index: a server would otherwise read every attempt of
    // the roster to group them, and then, expecting many trainees, every attempt of the records
    // for the join.
    const QString latest = classId
        ? QStringLiteral("SELECT r.trainee_key, (SELECT MAX(x.attempt_number) "
                         "FROM attempt_history x WHERE x.trainee_key = r.trainee_key) AS latest "
                         "FROM %1 r WHERE r.class_id = ?")
              .arg(ClassTables::MemberTable)
        : QStringLiteral("SELECT trainee_key, MAX(attempt_number) AS latest FROM attempt_history "
                         "GROUP BY trainee_key");
    if (!query.prepare(
            QStringLiteral("SELECT h.trainee_key, h.net_lpm, h.typed_letters, h.errors FROM (%1) "
                           "AS m JOIN attempt_history h "
                           "ON h.trainee_key = m.trainee_key AND h.attempt_number > m.latest - %2 "
                           "AND h.attempt_number <= m.latest "
                           "WHERE %3 ORDER BY h.trainee_key, h.attempt_number")
                .arg(latest)
                .arg(ClassOverview::TrendLength)
                .arg(known.condition(QStringLiteral("h.")))))
        return query.lastError();
    onRosterBind(classId, query);
    known.bind(query);
    if (!query.exec())
        return query.lastError();
    while (query.next()) {
        const int place = places.value(query.value(0).toString(), -1);
        if (place < 0)
            continue;
        ClassOverviewRow &row = (*rows)[place];
        Attempt attempt;
        attempt.netLettersPerMinute = query.value(1).toInt();
        attempt.typedLetters = query.value(2).toInt();
        attempt.errors = query.value(3).toInt();
        row.trend.append(attempt.netLettersPerMinute);
        row.latestSpeed = attempt.netLettersPerMinute;
        row.latestAccuracy = attempt.accuracy();
    }
    return query.lastError();
}

QSqlError readWeek(QSqlDatabase &db, const QString &straight, const std::optional<qint64> &classId,
    const QDateTime &now, QVector<ClassOverviewRow> *rows, const Places &places)
{
    const AttemptHistory::Filter known;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(
            QStringLiteral("SELECT trainee_key, COUNT(*) FROM attempt_history%1 "
                           "WHERE %2 AND started_at >= ? AND started_at <= ?%3 "
                           "GROUP BY trainee_key")
                .arg(straight, known.condition(QString()), andOnRoster(classId, QString()))))
        return query.lastError();
    known.bind(query);
    // Times are kept in UTC as ISO 8601 text, which sorts as the times do.
    const QDateTime end = now.toUTC();
    query.addBindValue(end.addDays(-ClassOverview::WeekDays).toString(Qt::ISODate));
    query.addBindValue(end.toString(Qt::ISODate));
    onRosterBind(classId, query);
    if (!query.exec())
        return query.lastError();
    while (query.next()) {
        const int place = places.value(query.value(0).toString(), -1);
        if (place >= 0)
            (*rows)[place].attemptsThisWeek = query.value(1).toInt();
    }
    return query.lastError();
}

QSqlError readWeakestKeys(QSqlDatabase &db, const QString &straight, bool totals,
    const std::optional<qint64> &classId, QVector<ClassOverviewRow> *rows, const Places &places)
{
    // Added up as the attempts were kept (AttemptTables::keyTotalsStatements); records the
    // program could not bring to that version are added up here.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString sums = totals
        ? QStringLiteral("SELECT trainee_key, expected_char, typed_char, times "
                         "FROM attempt_key_totals%1%2")
              .arg(straight, whereOnRoster(classId, QString()))
        : QStringLiteral("SELECT h.trainee_key, k.expected_char, k.typed_char, SUM(k.times) "
                         "FROM attempt_history h JOIN attempt_keys k "
                         "ON k.attempt_id = h.attempt_id%1 "
                         "GROUP BY h.trainee_key, k.expected_char, k.typed_char")
              .arg(whereOnRoster(classId, QStringLiteral("h.")));
    if (!query.prepare(sums))
        return query.lastError();
    onRosterBind(classId, query);
    if (!query.exec())
        return query.lastError();
    QVector<AttemptStatistics> keys(rows->size());
    while (query.next()) {
        const int place = places.value(query.value(0).toString(), -1);
        if (place < 0)
            continue;
        keys[place].add(QChar(char16_t(query.value(1).toInt())),
            QChar(char16_t(query.value(2).toInt())), query.value(3).toInt());
    }
    if (query.lastError().isValid())
        return query.lastError();
    for (int place = 0; place < rows->size(); ++place)
        (*rows)[place].weakestKeys
            = WeakestKeys::of(keys.at(place), ClassOverview::WeakestKeyCount);
    return QSqlError();
}

} // namespace

ClassOverview::ClassOverview(TraineeDatabase &trainees)
    : m_trainees(trainees)
{
}

bool ClassOverview::read(const QDateTime &now, QVector<ClassOverviewRow> *rows)
{
    bool found = true;
    return readRows(std::nullopt, false, now, rows, &found);
}

ClassOverview::Outcome ClassOverview::readClass(
    qint64 classId, const QDateTime &now, QVector<ClassOverviewRow> *rows)
{
    bool found = false;
    if (!readRows(QVariant(classId), false, now, rows, &found))
        return Outcome::Failed;
    return found ? Outcome::Done : Outcome::NoSuchClass;
}

ClassOverview::Outcome ClassOverview::readClass(
    const QString &className, const QDateTime &now, QVector<ClassOverviewRow> *rows)
{
    bool found = false;
    if (!readRows(QVariant(TraineeName::matchKey(className)), true, now, rows, &found))
        return Outcome::Failed;
    return found ? Outcome::Done : Outcome::NoSuchClass;
}

bool ClassOverview::readRows(const std::optional<QVariant> &classKey, bool byName,
    const QDateTime &now, QVector<ClassOverviewRow> *rows, bool *found)
{
    rows->clear();
    *found = !classKey;
    bool history = false;
    bool totals = false;
    bool classes = false;
    if (!m_trainees.tableExists(AttemptTables::AttemptTable, &history)
        || (history && !m_trainees.tableExists(AttemptTables::KeyTotalsTable, &totals))
        || (classKey && !m_trainees.tableExists(ClassTables::ClassTable, &classes)))
        return false;
    // Records from before the classes have none to be found.
    if (classKey && !classes)
        return true;
    const bool server = m_trainees.location().isServer();
    const SqlDialect dialect(server ? SqlDialect::Engine::Postgres : SqlDialect::Engine::Sqlite);
    // For everyone, SQLite would walk the trainees' index to group the attempts and look each
    // row up out of order; straight through the table, then sorting what is left, is several
    // times faster. A class's roster is a few among many, found through that index. A server's
    // planner chooses for itself.
    const QString straight = server || classKey ? QString() : QStringLiteral(" NOT INDEXED");
    return m_trainees.read([&](QSqlDatabase &db) {
        rows->clear();
        Places places;
        std::optional<qint64> classId;
        if (classKey) {
            const QSqlError error
                = findClass(db, byName ? QStringLiteral("name_key") : QStringLiteral("class_id"),
                    *classKey, &classId);
            *found = classId.has_value();
            if (error.isValid() || !classId)
                return error;
        }
        QSqlError error = readTrainees(db, dialect, classId, rows, &places);
        if (!history)
            return error;
        if (!error.isValid())
            error = readBestScores(db, straight, classId, rows, places);
        if (!error.isValid())
            error = readLatest(db, classId, rows, places);
        if (!error.isValid())
            error = readWeek(db, straight, classId, now, rows, places);
        if (!error.isValid())
            error = readWeakestKeys(db, straight, totals, classId, rows, places);
        return error;
    });
}
