// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pupilfunctions.h"

#include "attempt.h"
#include "lessonprogress.h"
#include "scorewrite.h"
#include "sqldialect.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

namespace {

// Wraps a name in double quotes and doubles each double quote inside it, so my"s becomes "my""s"
// and reads as one identifier whatever it holds.
QString identifier(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

// The record's columns as a function hands them back: the name, the level and the fourteen
// scores, the level and scores empty when the caller may not read them.
QString recordColumns()
{
    // The order here is the order in which recordSelect() lists its columns and found() reads
    // them: the name, the level, each test's score, then the readable flag.
    QString columns = QStringLiteral("r_name text, r_level integer");
    for (int test = 1; test <= TraineeRecord::TestCount; ++test)
        columns += QStringLiteral(", r_test%1 double precision").arg(test);
    return columns + QStringLiteral(", r_readable boolean");
}

QString recordSelect()
{
    // Meant to be spliced into a function body that declares ok and has a p_key parameter. When ok
    // is false, the level and the scores come out NULL while the name is still returned.
    QString select
        = QStringLiteral("SELECT t.\"User Name\"::text, CASE WHEN ok THEN t.\"Level\" END");
    for (int test = 1; test <= TraineeRecord::TestCount; ++test)
        select += QStringLiteral(", CASE WHEN ok THEN t.\"Test%1\" END").arg(test);
    // ORDER BY with LIMIT 1 picks the record with the lowest RecordId when several share a key,
    // the same row that raqim_store_score updates.
    return select
        + QStringLiteral(", ok FROM \"جدول1\" t WHERE t.\"NameKey\" = p_key "
                         "ORDER BY t.\"RecordId\" LIMIT 1");
}

QString kindList()
{
    // Each kind name becomes an SQL string literal, for the NOT IN list in raqim_append_attempt.
    QStringList kinds;
    for (const Attempt::Kind kind : Attempt::AllKinds)
        kinds << QLatin1Char('\'') + Attempt::kindName(kind) + QLatin1Char('\'');
    return kinds.join(QStringLiteral(", "));
}

QString header(const QString &signature, const QString &returns, const QString &volatility)
{
    // SECURITY DEFINER runs the body with its owner's rights, so search_path is pinned to the
    // program's schema with pg_temp last. The body has to end with "END $raqim$", which closes
    // this dollar quote; @S@ is filled in by definitions().
    return QStringLiteral("CREATE OR REPLACE FUNCTION %1 RETURNS %2 LANGUAGE plpgsql %3 "
                          "SECURITY DEFINER SET search_path = @S@, pg_temp AS $raqim$ ")
        .arg(signature, returns, volatility);
}

QSqlError found(QSqlQuery &query, PupilFunctions::Found *found)
{
    *found = PupilFunctions::Found();
    if (!query.exec())
        return query.lastError();
    // No row means no record with that key. lastError() is then normally empty, so the caller gets
    // found false and no error.
    if (!query.next())
        return query.lastError();
    found->found = true;
    found->record.name = query.value(0).toString();
    // A NULL level from a record that may not be read becomes 0 here; the scores are kept as
    // variants, so theirs stay null.
    found->record.level = query.value(1).toInt();
    for (int test = 0; test < TraineeRecord::TestCount; ++test)
        found->record.scores[size_t(test)] = query.value(2 + test);
    found->readable = query.value(2 + TraineeRecord::TestCount).toBool();
    return QSqlError();
}

QVariant text(const QString &value)
{
    // A null string is bound as a typed null, which the driver sends as SQL NULL; an empty but
    // non-null string is sent as ''.
    return value.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(value);
}

} // namespace

QStringList PupilFunctions::pupilSignatures()
{
    // Each entry is a function's name with its argument types, the form that identifies a function
    // on the server; these are the functions the pupils' side calls.
    return {
        QStringLiteral("raqim_schema_version()"),
        QStringLiteral("raqim_find_trainee(text, text)"),
        QStringLiteral("raqim_add_trainee(text, text)"),
        QStringLiteral("raqim_store_score(text, text, integer, double precision, text, text)"),
        QStringLiteral("raqim_append_attempt(text, text, text, text, text, text, integer, integer, "
                       "integer, integer, double precision, double precision, integer[], text)"),
        QStringLiteral("raqim_trainee_attempts(text, text)"),
        QStringLiteral("raqim_trainee_key_totals(text, text)"),
        QStringLiteral("raqim_trainee_classes(text, text)"),
        QStringLiteral("raqim_trainee_assignments(text, text)"),
        QStringLiteral("raqim_check_pin(text, text)"),
        QStringLiteral("raqim_set_pin(text, text)"),
    };
}

QStringList PupilFunctions::teacherSignatures()
{
    return { QStringLiteral("raqim_reset_pin(text)") };
}

QStringList PupilFunctions::allSignatures()
{
    // raqim_pin_session_ok and raqim_open_pin_session are in neither list: they are called only
    // from inside the other functions' bodies.
    return pupilSignatures() + teacherSignatures()
        + QStringList { QStringLiteral("raqim_pin_session_ok(text, text)"),
              QStringLiteral("raqim_open_pin_session(text)") };
}

QStringList PupilFunctions::definitions(const QString &schema, const QString &cryptoSchema)
{
    // The lock is tied to the transaction and is released at commit or rollback. It makes the
    // writes for one trainee key wait for each other; two keys that happen to hash alike only wait
    // for each other too.
    const QString lock = QStringLiteral("PERFORM pg_advisory_xact_lock(%1, hashtext(p_key)); ")
                             .arg(SqlDialect::TraineeLockClass);
    // SQLSTATE 42501 is insufficient_privilege. The body it goes into must have p_key and
    // p_session parameters.
    const QString refuseWithoutPin
        = QStringLiteral("IF NOT raqim_pin_session_ok(p_key, p_session) THEN RAISE EXCEPTION "
                         "'the trainee''s PIN is needed' USING ERRCODE = '42501'; END IF; ");
    // A name as the program keeps it: trimmed of spaces, not empty, of a sane length.
    const QString nameCheck = QStringLiteral(
        "IF p_name IS NULL OR p_key IS NULL OR p_key = '' OR btrim(p_name, ' ') = '' "
        "OR p_name <> btrim(p_name, ' ') THEN "
        "RAISE EXCEPTION 'not a trainee''s name' USING ERRCODE = '22023'; END IF; ");
    // The visitors' shared record, whose every lesson is open: a pass there counts wherever it
    // is taken, as the program stores it on one PC.
    const QString visitorKey = QLatin1Char('\'')
        + TraineeName::matchKey(TraineeName::VisitorName)
              .replace(QLatin1Char('\''), QStringLiteral("''"))
        + QLatin1Char('\'');
    // The columns of raqim_trainee_attempts, in the same order as the columns its SELECT lists.
    QString attemptsTable = QStringLiteral(
        "r_attempt_id varchar, r_trainee_name text, r_trainee_key text, r_attempt_number integer, "
        "r_kind varchar, r_item text, r_started_at varchar, r_seconds integer, "
        "r_typed_letters integer, r_errors integer, r_net_lpm integer, r_score double precision, "
        "r_target_lpm double precision, r_expected_char integer, r_typed_char integer, "
        "r_times integer");

    // Every body below is built with placeholders; the loop after the list fills in the schemas.
    // Where .arg follows a literal, it binds to that literal alone, before the + joins it to the
    // rest, so each literal's %1 and %2 are its own.
    QStringList functions {
        header(QStringLiteral("raqim_schema_version()"), QStringLiteral("integer"),
            QStringLiteral("STABLE"))
            + QStringLiteral("BEGIN RETURN (SELECT MAX(version) FROM raqim_schema); END $raqim$"),

        // Whether the trainee's records may be read and written with the session: always when
        // no PIN is set.
        header(QStringLiteral("raqim_pin_session_ok(p_key text, p_session text)"),
            QStringLiteral("boolean"), QStringLiteral("STABLE"))
            + QStringLiteral(
                "BEGIN IF NOT EXISTS (SELECT 1 FROM raqim_pins WHERE trainee_key = p_key "
                "AND pin_hash IS NOT NULL) THEN RETURN true; END IF; "
                "RETURN p_session IS NOT NULL AND EXISTS (SELECT 1 FROM raqim_pin_sessions "
                "WHERE token_hash = encode(@X@.digest(p_session, 'sha256'), 'hex') "
                "AND trainee_key = p_key AND expires_at > clock_timestamp()); END $raqim$"),

        header(QStringLiteral("raqim_open_pin_session(p_key text)"), QStringLiteral("text"),
            QStringLiteral("VOLATILE"))
            + QStringLiteral(
                "DECLARE token text := encode(@X@.gen_random_bytes(24), 'hex'); BEGIN "
                "DELETE FROM raqim_pin_sessions WHERE expires_at < clock_timestamp(); "
                "INSERT INTO raqim_pin_sessions (token_hash, trainee_key, expires_at) VALUES "
                "(encode(@X@.digest(token, 'sha256'), 'hex'), p_key, "
                "clock_timestamp() + interval '%1 hours'); RETURN token; END $raqim$")
                  .arg(SessionHours),

        header(QStringLiteral("raqim_find_trainee(p_key text, p_session text)"),
            QStringLiteral("TABLE (") + recordColumns() + QLatin1Char(')'),
            QStringLiteral("STABLE"))
            + QStringLiteral("DECLARE ok boolean := raqim_pin_session_ok(p_key, p_session); "
                             "BEGIN RETURN QUERY ")
            + recordSelect() + QStringLiteral("; END $raqim$"),

        // A new record at level 1, unless the name is there already (added by another PC
        // meanwhile): either way the record, as raqim_find_trainee gives it without a session.
        header(QStringLiteral("raqim_add_trainee(p_name text, p_key text)"),
            QStringLiteral("TABLE (") + recordColumns() + QLatin1Char(')'),
            QStringLiteral("VOLATILE"))
            + QStringLiteral("DECLARE ok boolean; BEGIN ") + nameCheck + lock
            + QStringLiteral(
                "IF NOT EXISTS (SELECT 1 FROM \"جدول1\" WHERE \"NameKey\" = p_key) THEN "
                "INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") "
                "VALUES (p_name, 1, p_key); END IF; "
                "ok := raqim_pin_session_ok(p_key, NULL); RETURN QUERY ")
            + recordSelect() + QStringLiteral("; END $raqim$"),

        // The course's rules, kept here whatever the PC sends: the score rounded to two
        // decimals as the program rounds it, a pass raising the level to lesson + 1 only from the
        // lesson reached, a retake never lowering it. False for a write applied before.
        header(QStringLiteral("raqim_store_score(p_key text, p_name text, p_lesson integer, "
                              "p_score double precision, p_write_key text, p_session text)"),
            QStringLiteral("boolean"), QStringLiteral("VOLATILE"))
            + QStringLiteral("DECLARE rid bigint; stored integer; rounded double precision; "
                             "BEGIN ")
            + nameCheck
            + QStringLiteral(
                "IF p_lesson IS NULL OR p_lesson < 1 OR p_lesson > %1 OR p_score IS NULL "
                "OR p_score = 'NaN' OR p_score < 0 OR p_score > 100 OR p_write_key IS NULL "
                "OR p_write_key = '' OR length(p_write_key) > 40 THEN RAISE EXCEPTION "
                "'not a pass-test score' USING ERRCODE = '22023'; END IF; ")
                  .arg(TraineeRecord::TestCount)
            + lock + refuseWithoutPin
            + QStringLiteral(
                "IF EXISTS (SELECT 1 FROM raqim_applied_writes WHERE write_key = p_write_key) "
                "THEN RETURN false; END IF; "
                "INSERT INTO raqim_applied_writes (write_key, applied_at) VALUES (p_write_key, "
                "to_char(clock_timestamp() AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')); "
                "rounded := floor(p_score * 100 + 0.5) / 100; "
                "SELECT \"RecordId\", \"Level\" INTO rid, stored FROM \"جدول1\" "
                "WHERE \"NameKey\" = p_key ORDER BY \"RecordId\" LIMIT 1 FOR UPDATE; "
                "IF rid IS NULL THEN INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") "
                "VALUES (p_name, CASE WHEN p_key = %2 THEN p_lesson ELSE 1 END, p_key) "
                "RETURNING \"RecordId\", \"Level\" INTO rid, stored; "
                "END IF; "
                "EXECUTE format('UPDATE \"جدول1\" SET %I = $1, \"Level\" = $2 "
                "WHERE \"RecordId\" = $3', 'Test' || p_lesson) USING rounded, "
                "CASE WHEN rounded >= %1 AND (p_lesson <= coalesce(stored, 0) OR p_key = %2) "
                "THEN greatest(stored, p_lesson + 1) ELSE stored END, rid; "
                "RETURN true; END $raqim$")
                  .arg(LessonProgress::PassingScore)
                  .arg(visitorKey),

        // An attempt of sane values, numbered after the trainee's last; false for one kept
        // before (sent again after its answer was lost).
        header(
            QStringLiteral("raqim_append_attempt(p_key text, p_name text, p_attempt_id text, "
                           "p_kind text, p_item text, p_started_at text, p_seconds integer, "
                           "p_typed integer, p_errors integer, p_net_lpm integer, "
                           "p_score double precision, p_target double precision, p_keys integer[], "
                           "p_session text)"),
            QStringLiteral("boolean"), QStringLiteral("VOLATILE"))
            + QStringLiteral("DECLARE number integer; i integer; BEGIN ") + nameCheck
            + QStringLiteral(
                "IF p_attempt_id IS NULL OR p_attempt_id = '' OR length(p_attempt_id) > 40 "
                "OR p_kind IS NULL OR p_kind NOT IN (%1) OR p_item IS NULL "
                "OR length(p_item) > 40 "
                "OR (p_kind = 'pass-test' AND (p_item !~ '^[0-9]{1,2}$' "
                "OR p_item::integer NOT BETWEEN 1 AND %2)) "
                "OR p_started_at IS NULL OR p_started_at !~ "
                "'^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z$' "
                "OR p_seconds IS NULL OR p_seconds NOT BETWEEN 0 AND 86400 "
                "OR p_typed IS NULL OR p_typed NOT BETWEEN 0 AND 1000000 "
                "OR p_errors IS NULL OR p_errors NOT BETWEEN 0 AND 1000000 "
                "OR p_net_lpm IS NULL OR p_net_lpm NOT BETWEEN -1000000 AND 100000 "
                "OR p_score = 'NaN' OR p_score < 0 OR p_score > 100000 "
                "OR (p_kind = 'pass-test' AND p_score > 100) "
                "OR p_target = 'NaN' OR p_target < 0 OR p_target = 'Infinity' "
                "OR coalesce(array_length(p_keys, 1), 0) % 3 <> 0 "
                "OR coalesce(array_length(p_keys, 1), 0) > 30000 "
                "OR EXISTS (SELECT 1 FROM unnest(p_keys) v WHERE v IS NULL OR v < 0 "
                "OR v > 1000000) THEN RAISE EXCEPTION 'not an attempt' "
                "USING ERRCODE = '22023'; END IF; ")
                  .arg(kindList())
                  .arg(TraineeRecord::TestCount)
            + lock + refuseWithoutPin
            + QStringLiteral(
                "IF EXISTS (SELECT 1 FROM attempt_history WHERE attempt_id = p_attempt_id) "
                "THEN RETURN false; END IF; "
                "SELECT coalesce(MAX(attempt_number), 0) + 1 INTO number FROM attempt_history "
                "WHERE trainee_key = p_key; "
                "INSERT INTO attempt_history (attempt_id, trainee_name, trainee_key, "
                "attempt_number, kind, item, started_at, seconds, typed_letters, errors, "
                "net_lpm, score, target_lpm) VALUES (p_attempt_id, p_name, p_key, number, "
                "p_kind, p_item, p_started_at, p_seconds, p_typed, p_errors, p_net_lpm, "
                "p_score, p_target); "
                "FOR i IN 1 .. coalesce(array_length(p_keys, 1), 0) / 3 LOOP "
                "INSERT INTO attempt_keys (attempt_id, expected_char, typed_char, times) "
                "VALUES (p_attempt_id, p_keys[3 * i - 2], p_keys[3 * i - 1], p_keys[3 * i]); "
                "END LOOP; RETURN true; END $raqim$"),

        header(QStringLiteral("raqim_trainee_attempts(p_key text, p_session text)"),
            QStringLiteral("TABLE (") + attemptsTable + QLatin1Char(')'), QStringLiteral("STABLE"))
            + QStringLiteral("BEGIN ") + refuseWithoutPin
            + QStringLiteral(
                "RETURN QUERY SELECT h.attempt_id::varchar, h.trainee_name, h.trainee_key, "
                "h.attempt_number, h.kind::varchar, h.item, h.started_at::varchar, h.seconds, "
                "h.typed_letters, h.errors, h.net_lpm, h.score, h.target_lpm, k.expected_char, "
                "k.typed_char, k.times FROM attempt_history h LEFT JOIN attempt_keys k "
                "ON k.attempt_id = h.attempt_id WHERE h.trainee_key = p_key "
                "ORDER BY h.attempt_number; END $raqim$"),

        header(QStringLiteral("raqim_trainee_key_totals(p_key text, p_session text)"),
            QStringLiteral(
                "TABLE (r_expected_char integer, r_typed_char integer, r_times integer)"),
            QStringLiteral("STABLE"))
            + QStringLiteral("BEGIN ") + refuseWithoutPin
            + QStringLiteral("RETURN QUERY SELECT t.expected_char, t.typed_char, t.times "
                             "FROM attempt_key_totals t WHERE t.trainee_key = p_key; END $raqim$"),

        // The classes the trainee is in, and nobody else's.
        header(QStringLiteral("raqim_trainee_classes(p_key text, p_session text)"),
            QStringLiteral("TABLE (r_class_id bigint, r_name text)"), QStringLiteral("STABLE"))
            + QStringLiteral("BEGIN ") + refuseWithoutPin
            + QStringLiteral("RETURN QUERY SELECT c.class_id, c.name FROM raqim_classes c "
                             "JOIN raqim_class_members m ON m.class_id = c.class_id "
                             "WHERE m.trainee_key = p_key; END $raqim$"),

        // The work set for the trainee's classes, and for nobody else's.
        header(QStringLiteral("raqim_trainee_assignments(p_key text, p_session text)"),
            QStringLiteral("TABLE (r_assignment_id bigint, r_class_id bigint, r_class_name text, "
                           "r_kind varchar, r_item integer, r_speed varchar, "
                           "r_min_score double precision, r_target_lpm integer, r_due_on varchar, "
                           "r_set_on varchar)"),
            QStringLiteral("STABLE"))
            + QStringLiteral("BEGIN ") + refuseWithoutPin
            + QStringLiteral(
                "RETURN QUERY SELECT a.assignment_id, a.class_id, c.name, a.kind, a.item, a.speed, "
                "a.min_score, a.target_lpm, a.due_on, a.set_on FROM raqim_assignments a "
                "JOIN raqim_classes c ON c.class_id = a.class_id "
                "JOIN raqim_class_members m ON m.class_id = a.class_id "
                "WHERE m.trainee_key = p_key; END $raqim$"),

        // A status, never an error: a wrong try must stay counted, and an error would roll the
        // count back with the caller's transaction.
        header(QStringLiteral("raqim_check_pin(p_key text, p_pin text)"),
            QStringLiteral("TABLE (r_status text, r_session text)"), QStringLiteral("VOLATILE"))
            + QStringLiteral(
                "DECLARE hash text; wrong integer; locked timestamptz; BEGIN "
                "SELECT pin_hash, wrong_tries, locked_until INTO hash, wrong, locked "
                "FROM raqim_pins WHERE trainee_key = p_key FOR UPDATE; "
                "IF hash IS NULL THEN RETURN QUERY SELECT 'not-set'::text, NULL::text; RETURN; "
                "END IF; "
                "IF locked IS NOT NULL AND locked > clock_timestamp() THEN "
                "RETURN QUERY SELECT 'locked'::text, NULL::text; RETURN; END IF; "
                "IF p_pin IS NULL OR p_pin !~ '^[0-9]{4}$' THEN "
                "RETURN QUERY SELECT 'wrong'::text, NULL::text; RETURN; END IF; "
                "IF @X@.crypt(p_pin, hash) = hash THEN "
                "UPDATE raqim_pins SET wrong_tries = 0, locked_until = NULL "
                "WHERE trainee_key = p_key; "
                "RETURN QUERY SELECT 'accepted'::text, raqim_open_pin_session(p_key); RETURN; "
                "END IF; "
                "UPDATE raqim_pins SET wrong_tries = CASE WHEN wrong + 1 >= %1 THEN 0 "
                "ELSE wrong + 1 END, locked_until = CASE WHEN wrong + 1 >= %1 "
                "THEN clock_timestamp() + interval '%2 seconds' END WHERE trainee_key = p_key; "
                "RETURN QUERY SELECT 'wrong'::text, NULL::text; END $raqim$")
                  .arg(TraineeDatabase::PinTries)
                  .arg(TraineeDatabase::PinLockSeconds),

        // Only where none is set, for a trainee with a record; the session it opens, or none.
        header(QStringLiteral("raqim_set_pin(p_key text, p_pin text)"), QStringLiteral("text"),
            QStringLiteral("VOLATILE"))
            + QStringLiteral(
                "BEGIN IF p_key IS NULL OR p_pin IS NULL OR p_pin !~ '^[0-9]{4}$' THEN "
                "RETURN NULL; END IF; ")
            + lock
            + QStringLiteral(
                "IF NOT EXISTS (SELECT 1 FROM \"جدول1\" WHERE \"NameKey\" = p_key) THEN "
                "RETURN NULL; END IF; "
                "INSERT INTO raqim_pins (trainee_key, pin_hash, wrong_tries) VALUES (p_key, "
                "@X@.crypt(p_pin, @X@.gen_salt('bf')), 0) ON CONFLICT (trainee_key) DO UPDATE "
                "SET pin_hash = excluded.pin_hash, wrong_tries = 0, locked_until = NULL "
                "WHERE raqim_pins.pin_hash IS NULL; "
                "IF NOT FOUND THEN RETURN NULL; END IF; "
                "RETURN raqim_open_pin_session(p_key); END $raqim$"),

        header(QStringLiteral("raqim_reset_pin(p_key text)"), QStringLiteral("void"),
            QStringLiteral("VOLATILE"))
            + QStringLiteral("BEGIN DELETE FROM raqim_pins WHERE trainee_key = p_key; "
                             "DELETE FROM raqim_pin_sessions WHERE trainee_key = p_key; "
                             "END $raqim$"),
    };
    // The schemas go in last, each as a quoted identifier: @S@ into every search_path, @X@ before
    // the crypto functions.
    for (QString &function : functions) {
        function.replace(QStringLiteral("@S@"), identifier(schema));
        function.replace(QStringLiteral("@X@"), identifier(cryptoSchema));
    }
    return functions;
}

// The name is looked up by its match key; a null session is sent as SQL NULL.
QSqlError PupilFunctions::find(
    QSqlDatabase &db, const QString &name, const QString &session, Found *result)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT * FROM raqim_find_trainee(?, ?)")))
        return query.lastError();
    query.addBindValue(TraineeName::matchKey(name));
    query.addBindValue(text(session));
    return found(query, result);
}

// The record stores the trimmed name, and the key comes from the same untrimmed input.
QSqlError PupilFunctions::add(QSqlDatabase &db, const QString &name, Found *result)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT * FROM raqim_add_trainee(?, ?)")))
        return query.lastError();
    query.addBindValue(TraineeName::trimmed(name));
    query.addBindValue(TraineeName::matchKey(name));
    return found(query, result);
}

QSqlError PupilFunctions::storeScore(
    QSqlDatabase &db, const ScoreWrite &score, const QString &writeKey, const QString &session)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT raqim_store_score(?, ?, ?, ?, ?, ?)")))
        return query.lastError();
    // The values go in the order of the function's parameters: key, name, lesson, score, write
    // key, session.
    for (const QVariant &value : { QVariant(TraineeName::matchKey(score.trainee)),
             QVariant(TraineeName::trimmed(score.trainee)), QVariant(score.lesson),
             QVariant(score.score), QVariant(writeKey), text(session) })
        query.addBindValue(value);
    if (!query.exec())
        return query.lastError();
    // Applied before: so was its attempt, in the same transaction.
    if (!query.next() || !query.value(0).toBool() || !score.attempt)
        return query.lastError();
    // The score's result is released before a second statement runs on the same connection.
    query.finish();
    return appendAttempt(db, *score.attempt, session);
}

QSqlError PupilFunctions::appendAttempt(
    QSqlDatabase &db, const PendingWrites::Write &attempt, const QString &session)
{
    const QVariantMap &values = attempt.values;
    const QString trainee = values.value(QStringLiteral("trainee")).toString();
    // A value that is missing, or not finite, such as NaN or infinity, is sent as a typed NULL
    // double; raqim_append_attempt accepts a NULL score or target.
    const auto optional = [&](const char *field) {
        const QString name = QString::fromLatin1(field);
        const double value = values.value(name).toDouble();
        return values.contains(name) && std::isfinite(value)
            ? QVariant(value)
            : QVariant(QMetaType(QMetaType::Double));
    };
    QStringList keys;
    // Each entry of "keys" is a list of three numbers, any missing one taken as 0. For [[65, 66,
    // 2], [67, 67, 5]] the text is "{65,66,2,67,67,5}", and with no keys it is "{}".
    for (const QVariant &count : values.value(QStringLiteral("keys")).toList()) {
        const QVariantList fields = count.toList();
        for (int field = 0; field < 3; ++field)
            keys << QString::number(fields.value(field).toInt());
    }
    QSqlQuery query(db);
    // The array goes as untyped text, and the CAST in the statement reads it as integer[].
    if (!query.prepare(QStringLiteral("SELECT raqim_append_attempt(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                      "?, ?, CAST(? AS integer[]), ?)")))
        return query.lastError();
    for (const QVariant &value :
        { QVariant(TraineeName::matchKey(trainee)), QVariant(TraineeName::trimmed(trainee)),
            QVariant(attempt.key), values.value(QStringLiteral("kind")),
            QVariant(values.value(QStringLiteral("item")).toString()),
            values.value(QStringLiteral("started_at")),
            QVariant(values.value(QStringLiteral("seconds")).toInt()),
            QVariant(values.value(QStringLiteral("typed_letters")).toInt()),
            QVariant(values.value(QStringLiteral("errors")).toInt()),
            QVariant(values.value(QStringLiteral("net_lpm")).toInt()), optional("score"),
            optional("target_lpm"),
            QVariant(QLatin1Char('{') + keys.join(QLatin1Char(',')) + QLatin1Char('}')),
            text(session) })
        query.addBindValue(value);
    // The function's boolean is not read, so an attempt that was already kept gives no error.
    query.exec();
    return query.lastError();
}

QSqlError PupilFunctions::checkPin(
    QSqlDatabase &db, const QString &name, const QString &pin, PinAnswer *answer, QString *session)
{
    *answer = PinAnswer::Wrong;
    session->clear();
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT r_status, r_session FROM raqim_check_pin(?, ?)")))
        return query.lastError();
    query.addBindValue(TraineeName::matchKey(name));
    query.addBindValue(pin);
    // Without a row, lastError() is returned and the answer stays Wrong.
    if (!query.exec() || !query.next())
        return query.lastError();
    const QString status = query.value(0).toString();
    if (status == QLatin1String("accepted")) {
        *answer = PinAnswer::Accepted;
        *session = query.value(1).toString();
    } else if (status == QLatin1String("not-set")) {
        *answer = PinAnswer::NotSet;
    } else if (status == QLatin1String("locked")) {
        *answer = PinAnswer::Locked;
    }
    return QSqlError();
}

QSqlError PupilFunctions::setPin(
    QSqlDatabase &db, const QString &name, const QString &pin, QString *session)
{
    // A refusal comes back as NULL, which leaves the session empty.
    session->clear();
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT raqim_set_pin(?, ?)")))
        return query.lastError();
    query.addBindValue(TraineeName::matchKey(name));
    query.addBindValue(pin);
    if (!query.exec() || !query.next())
        return query.lastError();
    *session = query.value(0).toString();
    return QSqlError();
}

QSqlError PupilFunctions::resetPin(QSqlDatabase &db, const QString &name)
{
    QSqlQuery query(db);
    if (!query.prepare(QStringLiteral("SELECT raqim_reset_pin(?)")))
        return query.lastError();
    query.addBindValue(TraineeName::matchKey(name));
    // The function returns void, so only an error is reported.
    query.exec();
    return query.lastError();
}

QString PupilFunctions::attemptsSource()
{
    // Gives the function's columns back their table names, so the caller can query this in place
    // of attempt_history's rows joined with their keys. Its two placeholders take the trainee's
    // key and the session, and the caller binds them.
    return QStringLiteral(
        "(SELECT r_attempt_id AS attempt_id, r_trainee_name AS trainee_name, "
        "r_trainee_key AS trainee_key, r_attempt_number AS attempt_number, r_kind AS kind, "
        "r_item AS item, r_started_at AS started_at, r_seconds AS seconds, "
        "r_typed_letters AS typed_letters, r_errors AS errors, r_net_lpm AS net_lpm, "
        "r_score AS score, r_target_lpm AS target_lpm, r_expected_char AS expected_char, "
        "r_typed_char AS typed_char, r_times AS times FROM raqim_trainee_attempts(?, ?))");
}

QString PupilFunctions::keyTotalsSource()
{
    // Renames the function's columns to the names attempt_key_totals uses; the two placeholders
    // again take the key and the session.
    return QStringLiteral(
        "(SELECT r_expected_char AS expected_char, r_typed_char AS typed_char, r_times AS times "
        "FROM raqim_trainee_key_totals(?, ?))");
}
