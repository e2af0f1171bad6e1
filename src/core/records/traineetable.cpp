// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineetable.h"

#include "appliedwrites.h"
#include "lessonprogress.h"
#include "recordsschema.h"
#include "scorewrite.h"
#include "traineename.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

QString quoted(const QString &identifier)
{
    return RecordsSchema::quoted(identifier);
}

QString quotedList(const QStringList &identifiers)
{
    QStringList list;
    for (const QString &identifier : identifiers)
        list << quoted(identifier);
    return list.join(QStringLiteral(", "));
}

} // namespace

// hasMatchKey chooses between the indexed NameKey lookup and a scan of every row that compares
// folded names in memory; inserts write the key column only when it is set.
TraineeTable::TraineeTable(RecordsConnection &connection, bool hasMatchKey)
    : m_connection(connection)
    , m_hasMatchKey(hasMatchKey)
{
}

QSqlError TraineeTable::findFirst(const QString &name, Match *match, bool *found, bool forUpdate)
{
    *found = false;
    // The key of the typed name, compared either by the engine through the index or by the loop
    // below against each row's folded name.
    const QString key = TraineeName::matchKey(name);
    QSqlQuery &query = m_connection.statement();
    query.setForwardOnly(true);
    // Equal keys lie in the index in table order, so the first record needs no sorting.
    const QString order = m_connection.dialect().recordOrder();
    // With the key column the query asks for at most one row; without it every row comes back in
    // table order and the loop filters them.
    const QString select = QStringLiteral("SELECT %1, %2 FROM %3")
                               .arg(order, quotedList(RecordsSchema::recordColumns()),
                                   quoted(RecordsSchema::TraineeTable))
        + (m_hasMatchKey ? QStringLiteral(" WHERE %1 = ? ORDER BY %2 LIMIT 1")
                               .arg(quoted(RecordsSchema::NameKeyColumn), order)
                         : QStringLiteral(" ORDER BY %1").arg(order))
        + (forUpdate ? m_connection.dialect().lockedForUpdate() : QString());
    if (!query.prepare(select))
        return query.lastError();
    if (m_hasMatchKey)
        query.addBindValue(key);
    if (!query.exec())
        return query.lastError();
    while (query.next()) {
        // Reached only for a file without the key column: the first row whose folded name matches
        // wins, as on the indexed path.
        if (!m_hasMatchKey && TraineeName::matchKey(query.value(1).toString()) != key)
            continue;
        *found = true;
        match->rowId = query.value(0).toLongLong();
        match->record.name = query.value(1).toString();
        // An empty level reads as 0.
        match->record.level = query.value(2).toInt();
        for (int test = 0; test < TraineeRecord::TestCount; ++test)
            match->record.scores[size_t(test)] = query.value(3 + test);
        // Returns on the first match, leaving any later rows of the same name unread.
        return QSqlError();
    }
    // Reached when no row matched; found stays false and the error is the query's last one.
    return query.lastError();
}

QSqlError TraineeTable::insertRecord(
    const QString &name, int level, int lesson, const QVariant &score)
{
    QStringList columns { RecordsSchema::UserNameColumn, RecordsSchema::LevelColumn };
    QVariantList values { TraineeName::trimmed(name), level };
    // A lesson of 0 inserts only name and level, leaving every test column null.
    if (lesson > 0) {
        columns << RecordsSchema::testColumn(lesson);
        values << score;
    }
    if (m_hasMatchKey) {
        columns << RecordsSchema::NameKeyColumn;
        // The key is folded from the name as typed, and matchKey trims first, so it agrees with
        // the trimmed name stored beside it.
        values << TraineeName::matchKey(name);
    }
    QSqlQuery &query = m_connection.statement();
    if (!query.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(RecordsSchema::TraineeTable), quotedList(columns),
                    QStringList(values.size(), QStringLiteral("?")).join(QLatin1Char(',')))))
        return query.lastError();
    for (const QVariant &value : values)
        query.addBindValue(value);
    // The result of exec is not checked because lastError carries any failure.
    query.exec();
    return query.lastError();
}

QSqlError TraineeTable::lockTrainee(const QString &name)
{
    const QString lock = m_connection.dialect().traineeLock();
    // An empty statement means the dialect needs no trainee lock, and nothing is run.
    if (lock.isEmpty())
        return QSqlError();
    QSqlQuery &query = m_connection.statement();
    if (!query.prepare(lock))
        return query.lastError();
    // Keyed by the folded name, so writers for "Ali" and "ALI" wait on each other.
    query.addBindValue(TraineeName::matchKey(name));
    query.exec();
    return query.lastError();
}

bool TraineeTable::nameFits(const QString &name) const
{
    // A name holding a U+0000 character fits only where the dialect says text keeps it.
    return m_connection.dialect().textHoldsNul() || !name.contains(QChar(0));
}

QSqlError TraineeTable::storeScore(
    const ScoreWrite &score, const LessonProgress &progress, const QString &writeKey)
{
    // Locking comes first, so a second writer for the same trainee waits here and then sees the
    // first one's claimed key and stored level.
    const QSqlError locked = lockTrainee(score.trainee);
    if (locked.isValid())
        return locked;
    if (!writeKey.isEmpty()) {
        bool appliedBefore = false;
        const QSqlError error = AppliedWrites::claim(m_connection, writeKey, &appliedBefore);
        // A key claimed before returns an empty error: the write counts as made and is not
        // repeated.
        if (error.isValid() || appliedBefore)
            return error;
    }

    // The new level is worked out from the stored one under the lock that keeps it.
    Match match;
    bool found = false;
    const QSqlError error = findFirst(score.trainee, &match, &found, true);
    if (error.isValid())
        return error;
    if (!found) {
        // With no record there is no stored level, so the level comes from the score alone.
        return insertRecord(score.trainee,
            progress.storedLevelAfter(score.lesson, score.score, std::nullopt), score.lesson,
            score.score);
    }
    QSqlQuery &query = m_connection.statement();
    if (!query.prepare(
            QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                .arg(quoted(RecordsSchema::TraineeTable),
                    quoted(RecordsSchema::testColumn(score.lesson)),
                    quoted(RecordsSchema::LevelColumn), m_connection.dialect().recordOrder())))
        return query.lastError();
    query.addBindValue(score.score);
    // The new level is derived from the level just read under the lock.
    query.addBindValue(progress.storedLevelAfter(score.lesson, score.score, match.record.level));
    query.addBindValue(match.rowId);
    query.exec();
    return query.lastError();
}
