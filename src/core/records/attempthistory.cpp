#include "attempthistory.h"

#include "attempttables.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Times are kept as ISO 8601 text in UTC (AttemptTables).
QDateTime timeFrom(const QString &text)
{
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.toUTC();
}

std::optional<double> numberFrom(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

} // namespace

AttemptHistory::AttemptHistory(TraineeDatabase &trainees)
    : m_trainees(trainees)
{
}

bool AttemptHistory::record(const QString &trainee, const Attempt &attempt)
{
    return m_trainees.keep(AttemptTables::toWrite(trainee, attempt));
}

bool AttemptHistory::read(const QString &trainee, QVector<Entry> *entries)
{
    const QString key = TraineeName::matchKey(trainee);
    return readWhere(&key, entries);
}

bool AttemptHistory::readAll(QVector<Entry> *entries)
{
    return readWhere(nullptr, entries);
}

bool AttemptHistory::readWhere(const QString *traineeKey, QVector<Entry> *entries)
{
    entries->clear();
    // Records from before the history (a file that could not be given its tables) hold none.
    bool kept = false;
    if (!m_trainees.tableExists(AttemptTables::AttemptTable, &kept))
        return false;
    if (!kept)
        return true;
    return m_trainees.read([&](QSqlDatabase &db) {
        entries->clear();
        // One statement, so that the attempts and their keys are read as one state of the file.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        const QString select = QStringLiteral(
            "SELECT h.attempt_id, h.trainee_name, h.attempt_number, h.kind, h.item, "
            "h.started_at, h.seconds, h.typed_letters, h.errors, h.net_lpm, h.score, "
            "h.target_lpm, k.expected_char, k.typed_char, k.times "
            "FROM attempt_history h LEFT JOIN attempt_keys k ON k.attempt_id = h.attempt_id ");
        // The rows of one attempt come together; their keys' order does not matter.
        const QString order
            = QStringLiteral("ORDER BY h.trainee_key, h.attempt_number, h.attempt_id");
        if (!query.prepare(select
                + (traineeKey ? QStringLiteral("WHERE h.trainee_key = ? ") : QString()) + order))
            return query.lastError();
        if (traineeKey)
            query.addBindValue(*traineeKey);
        if (!query.exec())
            return query.lastError();
        QString current;
        bool known = false;
        while (query.next()) {
            const QString id = query.value(0).toString();
            if (id != current) {
                current = id;
                // A kind this program does not know (kept by a newer one) is left out rather
                // than shown as something it is not.
                const std::optional<Attempt::Kind> kind
                    = Attempt::kindFromName(query.value(3).toString());
                known = kind.has_value();
                if (!known)
                    continue;
                Entry entry;
                entry.trainee = query.value(1).toString();
                entry.number = query.value(2).toInt();
                Attempt &attempt = entry.attempt;
                attempt.kind = *kind;
                attempt.item = query.value(4).toString();
                attempt.startedAt = timeFrom(query.value(5).toString());
                attempt.seconds = query.value(6).toInt();
                attempt.typedLetters = query.value(7).toInt();
                attempt.errors = query.value(8).toInt();
                attempt.netLettersPerMinute = query.value(9).toInt();
                attempt.score = numberFrom(query.value(10));
                attempt.targetSpeed = numberFrom(query.value(11));
                entries->append(entry);
            }
            if (known && !query.value(12).isNull()) {
                entries->last().attempt.keys.add(QChar(char16_t(query.value(12).toInt())),
                    QChar(char16_t(query.value(13).toInt())), query.value(14).toInt());
            }
        }
        return query.lastError();
    });
}
