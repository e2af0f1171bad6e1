// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attempttables.h"

#include "sqldialect.h"
#include "traineename.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <cmath>

const QString AttemptTables::AttemptTable = QStringLiteral("attempt_history");
const QString AttemptTables::KeyTable = QStringLiteral("attempt_keys");
const QString AttemptTables::KeyTotalsTable = QStringLiteral("attempt_key_totals");
const QString AttemptTables::WriteKind = QStringLiteral("attempt");

namespace {

// Times are kept as ISO 8601 text in UTC, to the second, which sorts as the times do and reads
// the same in any database.
QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QVariant optionalNumber(const std::optional<double> &value)
{
    if (!value || !std::isfinite(*value))
        return QVariant(QMetaType(QMetaType::Double));
    return *value;
}

} // namespace

QStringList AttemptTables::schemaStatements()
{
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS attempt_history ("
                       "attempt_id VARCHAR(40) NOT NULL PRIMARY KEY, "
                       "trainee_name TEXT NOT NULL, "
                       "trainee_key TEXT NOT NULL, "
                       "attempt_number INTEGER NOT NULL, "
                       "kind VARCHAR(20) NOT NULL, "
                       "item TEXT NOT NULL, "
                       "started_at VARCHAR(32) NOT NULL, "
                       "seconds INTEGER NOT NULL, "
                       "typed_letters INTEGER NOT NULL, "
                       "errors INTEGER NOT NULL, "
                       "net_lpm INTEGER NOT NULL, "
                       "score DOUBLE PRECISION, "
                       "target_lpm DOUBLE PRECISION)"),
        // Unique: two PCs keeping an attempt of one trainee at the same moment on a server
        // cannot give it one number twice; the second tries again with the next.
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS attempt_history_trainee "
                       "ON attempt_history (trainee_key, attempt_number)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS attempt_keys ("
                       "attempt_id VARCHAR(40) NOT NULL REFERENCES attempt_history (attempt_id), "
                       "expected_char INTEGER NOT NULL, "
                       "typed_char INTEGER NOT NULL, "
                       "times INTEGER NOT NULL, "
                       "PRIMARY KEY (attempt_id, expected_char, typed_char))"),
    };
}

QStringList AttemptTables::keyTotalsStatements(const SqlDialect &dialect)
{
    return QStringList {
        QStringLiteral("CREATE TABLE IF NOT EXISTS attempt_key_totals ("
                       "trainee_key TEXT NOT NULL, "
                       "expected_char INTEGER NOT NULL, "
                       "typed_char INTEGER NOT NULL, "
                       "times INTEGER NOT NULL, "
                       "PRIMARY KEY (trainee_key, expected_char, typed_char))"),
    } // First, so that on a server the attempts other PCs keep meanwhile wait for the sums below.
    + dialect.afterInsertTrigger(QStringLiteral("attempt_key_totals_add"), KeyTable,
        QStringLiteral("INSERT INTO attempt_key_totals (trainee_key, expected_char, typed_char, "
                       "times) SELECT trainee_key, NEW.expected_char, NEW.typed_char, NEW.times "
                       "FROM attempt_history WHERE attempt_id = NEW.attempt_id "
                       "ON CONFLICT (trainee_key, expected_char, typed_char) "
                       "DO UPDATE SET times = attempt_key_totals.times + excluded.times"))
        + QStringList {
              // Made again where it is there already: what was added up so far is what the attempts
              // kept hold.
              QStringLiteral("DELETE FROM attempt_key_totals"),
              QStringLiteral(
                  "INSERT INTO attempt_key_totals (trainee_key, expected_char, typed_char, "
                  "times) SELECT h.trainee_key, k.expected_char, k.typed_char, SUM(k.times) "
                  "FROM attempt_history h JOIN attempt_keys k ON k.attempt_id = h.attempt_id "
                  "GROUP BY h.trainee_key, k.expected_char, k.typed_char"),
          };
}

PendingWrites::Write AttemptTables::toWrite(const QString &trainee, const Attempt &attempt)
{
    PendingWrites::Write write;
    write.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    write.kind = WriteKind;
    QVariantList keys;
    for (const AttemptStatistics::Count &count : attempt.keys.counts()) {
        keys << QVariant(QVariantList {
            int(count.expected.unicode()), int(count.typed.unicode()), count.count });
    }
    write.values = {
        { QStringLiteral("trainee"), trainee },
        { QStringLiteral("kind"), Attempt::kindName(attempt.kind) },
        // An empty item is kept as empty text: the column holds no NULLs.
        { QStringLiteral("item"), attempt.item.isNull() ? QStringLiteral("") : attempt.item },
        { QStringLiteral("started_at"), timeText(attempt.startedAt) },
        { QStringLiteral("seconds"), attempt.seconds },
        { QStringLiteral("typed_letters"), attempt.typedLetters },
        { QStringLiteral("errors"), attempt.errors },
        { QStringLiteral("net_lpm"), attempt.netLettersPerMinute },
        { QStringLiteral("keys"), keys },
    };
    // A number that is not there is left out, and read back as none.
    if (attempt.score && std::isfinite(*attempt.score))
        write.values.insert(QStringLiteral("score"), *attempt.score);
    if (attempt.targetSpeed && std::isfinite(*attempt.targetSpeed))
        write.values.insert(QStringLiteral("target_lpm"), *attempt.targetSpeed);
    return write;
}

QSqlError AttemptTables::apply(QSqlDatabase &db, const PendingWrites::Write &write)
{
    const QVariantMap &values = write.values;
    const QString trainee = values.value(QStringLiteral("trainee")).toString();
    const QString name = TraineeName::trimmed(trainee);
    const QString key = TraineeName::matchKey(trainee);
    const auto optional = [&](const char *field) {
        const QString name = QString::fromLatin1(field);
        return values.contains(name) ? optionalNumber(values.value(name).toDouble())
                                     : optionalNumber(std::nullopt);
    };

    // Kept already: sent again after the answer to its first sending was lost.
    QSqlQuery known(db);
    if (!known.prepare(QStringLiteral("SELECT 1 FROM attempt_history WHERE attempt_id = ?")))
        return known.lastError();
    known.addBindValue(write.key);
    if (!known.exec())
        return known.lastError();
    if (known.next())
        return QSqlError();
    known.finish();

    // Numbered under the write lock (or, on a server, the unique index), so two copies of the
    // program never give one number twice.
    QSqlQuery last(db);
    if (!last.prepare(QStringLiteral(
            "SELECT MAX(attempt_number) FROM attempt_history WHERE trainee_key = ?")))
        return last.lastError();
    last.addBindValue(key);
    if (!last.exec())
        return last.lastError();
    const int number = last.next() ? last.value(0).toInt() + 1 : 1;
    last.finish();

    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO attempt_history (attempt_id, trainee_name, trainee_key, "
            "attempt_number, kind, item, started_at, seconds, typed_letters, errors, "
            "net_lpm, score, target_lpm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return insert.lastError();
    for (const QVariant &value : { QVariant(write.key), QVariant(name), QVariant(key),
             QVariant(number), values.value(QStringLiteral("kind")),
             QVariant(values.value(QStringLiteral("item")).toString()),
             values.value(QStringLiteral("started_at")),
             QVariant(values.value(QStringLiteral("seconds")).toInt()),
             QVariant(values.value(QStringLiteral("typed_letters")).toInt()),
             QVariant(values.value(QStringLiteral("errors")).toInt()),
             QVariant(values.value(QStringLiteral("net_lpm")).toInt()), optional("score"),
             optional("target_lpm") })
        insert.addBindValue(value);
    if (!insert.exec())
        return insert.lastError();

    QSqlQuery keys(db);
    if (!keys.prepare(QStringLiteral("INSERT INTO attempt_keys (attempt_id, expected_char, "
                                     "typed_char, times) VALUES (?, ?, ?, ?)")))
        return keys.lastError();
    for (const QVariant &count : values.value(QStringLiteral("keys")).toList()) {
        const QVariantList fields = count.toList();
        keys.addBindValue(write.key);
        keys.addBindValue(fields.value(0).toInt());
        keys.addBindValue(fields.value(1).toInt());
        keys.addBindValue(fields.value(2).toInt());
        if (!keys.exec())
            return keys.lastError();
    }
    return QSqlError();
}
