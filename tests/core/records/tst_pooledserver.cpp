// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The records through a pooler in transaction pooling, as a district runs its server: many
// programs at once, each statement's values bound, and nothing left on the pooled server
// connections for the next program. The statements' own tests run without a server.
#include "lessoncatalogue.h"
#include "postgresaddress.h"
#include "postgresdriver.h"
#include "postgresresult.h"
#include "recordslocation.h"
#include "recordwriterscores.h"
#include "scoretext.h"
#include "traineedatabase.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// Runs the program's records code against a PostgreSQL server reached through a
// transaction-pooling pooler, with many connections and child programs at once, and checks that no
// server connection keeps earlier state. addressIn reads one address from the file named by an
// environment variable, trimmed, and gives an empty string when that file cannot be opened; each
// server test then skips on an empty m_pooler. Every connection and child program goes through
// m_pooler, while m_direct reads the results back without the pooler. Each server test opens named
// Qt connections inside an inner scope and removes them only after that scope ends.
QString addressIn(const char *variable)
{
    QFile file(qEnvironmentVariable(variable));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

// A connection of the tests' own, through the program's driver.
QSqlDatabase connectTo(const QString &uri, const QString &name)
{
    // The result of open() is not returned, so a caller learns of a failed open only through
    // isOpen() and lastError() on the returned handle.
    QSqlDatabase db = PostgresDriver::addDatabase(PostgresAddress::parse(uri), name);
    db.open();
    return db;
}

} // namespace

class PooledServerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Read once for the whole run, so every test sees the same pair of addresses.
        m_pooler = addressIn("RAQIM_TEST_POOLER_FILE");
        m_direct = addressIn("RAQIM_TEST_DATABASE_FILE");
    }

    void placeholdersAreNumbered_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("numbered");
        // Each ? outside quotes is replaced by $n, counting from 1 in the order the placeholders
        // appear.
        QTest::newRow("in order") << "SELECT a FROM t WHERE b = ? AND c = ?"
                                  << "SELECT a FROM t WHERE b = $1 AND c = $2";
        // A ? inside a single-quoted literal or a double-quoted identifier is text, so it is
        // neither renumbered nor counted.
        QTest::newRow("not in quotes") << "SELECT '?', \"a?\" FROM t WHERE b = ?"
                                       << "SELECT '?', \"a?\" FROM t WHERE b = $1";
        // A doubled quote inside a literal does not close it, so the ? after "it''s" stays text
        // and the bare ? that follows becomes $1.
        QTest::newRow("doubled quote") << "SELECT 'it''s ?' , ?"
                                       << "SELECT 'it''s ?' , $1";
        // Both the plain $$ body and the tagged $body$ body hide their ?; only the two bare ones
        // outside them are counted, as $1 and $2.
        QTest::newRow("dollar quotes")
            << "DO $$ BEGIN PERFORM '?'; END $$; SELECT ?, $body$ ? $body$, ?"
            << "DO $$ BEGIN PERFORM '?'; END $$; SELECT $1, $body$ ? $body$, $2";
        // A :: cast after a placeholder or a column stays as written.
        QTest::newRow("casts stay") << "SELECT ?::text, a::int FROM t"
                                    << "SELECT $1::text, a::int FROM t";
    }
    void placeholdersAreNumbered()
    {
        QFETCH(QString, statement);
        QFETCH(QString, numbered);
        QCOMPARE(PostgresResult::numberedPlaceholders(statement), numbered);
    }

    // Each kind of value the records bind comes back as it went, untouched by quoting: bound,
    // never written into the statement.
    void valuesAreBoundAndComeBack()
    {
        if (m_pooler.isEmpty())
            QSKIP("needs the tests' server behind a pooler (RAQIM_TEST_POOLER_FILE)");
        {
            // The connection and query live in this inner scope so that nothing still uses the
            // "values" connection when it is removed below.
            QSqlDatabase db = connectTo(m_pooler, QStringLiteral("values"));
            QVERIFY2(db.isOpen(), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            QVERIFY(query.prepare(QStringLiteral(
                "SELECT ?::text, ? + 1, ?::double precision, ?::boolean, ?::bytea, ?::text, "
                "?::timestamptz, ?::bigint")));
            // Holds a quote, a double quote, a backslash, a semicolon, a "$1" and a "?". The text
            // comes back unchanged only if it is sent as a bound value and not spliced into the
            // statement or renumbered.
            const QString awkward = QStringLiteral("ط'\"\\; DROP TABLE x; --$1 ?");
            // The explicit length of 4 keeps the leading NUL byte and the bytes after it, which a
            // plain C-string constructor would cut off at the NUL.
            const QByteArray bytes("\0\x01\xff'", 4);
            // Includes 250 ms, so the round trip must keep sub-second precision. It is compared
            // after toUTC() because the server may return it in another zone.
            const QDateTime clock(QDate(2026, 12, 13), QTime(19, 40, 1, 250), Qt::UTC);
            query.addBindValue(awkward);
            // The server adds 1 to the bound 41, so 42 coming back shows the value arrived as a
            // number.
            query.addBindValue(41);
            query.addBindValue(9.36);
            query.addBindValue(true);
            query.addBindValue(bytes);
            // A null QString is bound as SQL NULL, which isNull(5) checks, not as an empty text.
            query.addBindValue(QVariant(QString()));
            query.addBindValue(clock);
            // 1 << 40 is 1099511627776, too large for 32 bits, so this catches a value narrowed on
            // the way to or from the server.
            query.addBindValue(qint64(1) << 40);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toString(), awkward);
            QCOMPARE(query.value(1).toInt(), 42);
            QCOMPARE(query.value(2).toDouble(), 9.36);
            QCOMPARE(query.value(3).toBool(), true);
            QCOMPARE(query.value(4).toByteArray(), bytes);
            QVERIFY(query.isNull(5));
            QCOMPARE(query.value(6).toDateTime().toUTC(), clock);
            QCOMPARE(query.value(7).toLongLong(), qint64(1) << 40);

            // A refused statement says why, with the server's code for it.
            QVERIFY(!query.exec(QStringLiteral("SELECT * FROM no_such_table")));
            // 42P01 is PostgreSQL's SQLSTATE for an undefined table. The driver has to pass the
            // server's code through nativeErrorCode().
            QCOMPARE(query.lastError().nativeErrorCode(), QStringLiteral("42P01"));
        }
        // Only valid once the inner scope has destroyed every handle on this connection.
        QSqlDatabase::removeDatabase(QStringLiteral("values"));
    }

    // Twelve programs at once through a pool of five server connections: new trainees, scores
    // and exports of the whole class, all confirmed, each score where it belongs.
    void manyProgramsAtOnce()
    {
        if (m_pooler.isEmpty())
            QSKIP("needs the tests' server behind a pooler (RAQIM_TEST_POOLER_FILE)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Each of the 6 writers starts three child programs: one adds trainees, one records scores
        // and one exports the class.
        constexpr int Writers = 6;
        constexpr int Trainees = 3;
        constexpr int Lessons = 4;
        // The QProcess objects are owned here until the end of the test, so each one can still be
        // waited on and read after every program has been started.
        std::vector<std::unique_ptr<QProcess>> programs;
        const auto start = [&](const QString &program, const QStringList &arguments) {
            auto process = std::make_unique<QProcess>();
            process->setProgram(program);
            process->setArguments(arguments);
            process->start();
            programs.push_back(std::move(process));
        };
        for (int w = 0; w < Writers; ++w) {
            // Adds 3 trainees whose names start with "new{w}-", the names checked later as
            // new{w}-0 to new{w}-2.
            start(QStringLiteral(RECORDWRITER_PATH),
                { QStringLiteral("add"), m_pooler, QStringLiteral("new%1-").arg(w),
                    QString::number(Trainees) });
            // Records scores for trainees named "pooled{w}-" over 4 lessons. The checks below
            // expect every one of those lessons to be filled.
            start(QStringLiteral(RECORDWRITER_PATH),
                { QStringLiteral("record"), m_pooler, QStringLiteral("pooled%1-").arg(w),
                    QString::number(Trainees), QStringLiteral("1"), QString::number(Lessons) });
            // Each export writes to its own file in the temporary folder, so the concurrent
            // exports never share an output file.
            start(QStringLiteral(RAQIM_PATH),
                { QStringLiteral("--export-csv"),
                    folder.filePath(QStringLiteral("class%1.csv").arg(w)),
                    QStringLiteral("--database"), m_pooler });
        }
        int confirmed = 0;
        for (const auto &process : programs) {
            // Waits up to 180 s for each program in the order they were started. Output is read
            // only after the program has finished.
            QVERIFY(process->waitForFinished(180000));
            const QString out = QString::fromUtf8(process->readAllStandardOutput());
            const QString err = QString::fromUtf8(process->readAllStandardError());
            QVERIFY2(process->exitCode() == 0, qPrintable(out + err));
            // A "queued" line would mean a write was kept to send later instead of being confirmed
            // by the server.
            QVERIFY2(!out.contains(QLatin1String("fail")) && !out.contains(QLatin1String("queued")),
                qPrintable(out));
            confirmed += int(out.count(QLatin1String("ok ")));
        }
        // 6 × 3 = 18 added trainees plus 6 × 3 × 4 = 72 recorded lessons makes 90 "ok " lines. Any
        // "ok " line printed by an export counts toward this total too.
        QCOMPARE(confirmed, Writers * Trainees + Writers * Trainees * Lessons);

        // Reads the results back over the direct address, so the check does not depend on the
        // pooler.
        TraineeDatabase records { RecordsLocation::onServer(m_direct) };
        QVERIFY(records.openTraineeTable());
        for (int w = 0; w < Writers; ++w) {
            for (int t = 0; t < Trainees; ++t) {
                QCOMPARE(records.findTrainee(QStringLiteral("new%1-%2").arg(w).arg(t)),
                    TraineeDatabase::Lookup::Found);
                // findTrainee selects the trainee whose scores readTestScores returns next. The
                // scores read below therefore belong to pooled{w}-{t}, not to new{w}-{t}.
                QCOMPARE(records.findTrainee(QStringLiteral("pooled%1-%2").arg(w).arg(t)),
                    TraineeDatabase::Lookup::Found);
                const QStringList scores = records.readTestScores();
                for (int lesson = 1; lesson <= Lessons; ++lesson)
                    QCOMPARE(scores.at(lesson - 1), RecordWriterScores::text(t, lesson));
            }
        }
    }

    // No statement of a program that went before is left on any of the pooled server
    // connections: as many transactions held open at once as the pool has connections (the
    // script's five) land on every one of them.
    void nothingLeftOnThePooledConnections()
    {
        if (m_pooler.isEmpty())
            QSKIP("needs the tests' server behind a pooler (RAQIM_TEST_POOLER_FILE)");
        // Must match the pooler's pool size. With fewer connections the test would not reach every
        // server connection, and with more the extra BEGINs would wait for a free one.
        constexpr int Pool = 5;
        {
            std::vector<QSqlDatabase> connections;
            QSet<int> servers;
            for (int i = 0; i < Pool; ++i) {
                connections.push_back(connectTo(m_pooler, QStringLiteral("left%1").arg(i)));
                QSqlQuery query(connections.back());
                // The open transaction pins this client to one server connection until COMMIT. The
                // next client is then given a different server connection.
                QVERIFY(query.exec(QStringLiteral("BEGIN")));
                QVERIFY(query.exec(QStringLiteral(
                    "SELECT pg_backend_pid(), (SELECT count(*) FROM pg_prepared_statements)")));
                QVERIFY(query.next());
                // The backend pid identifies the server connection this client was given.
                servers << query.value(0).toInt();
                // Zero prepared statements shows that nothing prepared by an earlier program
                // survived on this server connection.
                QCOMPARE(query.value(1).toInt(), 0);
            }
            // Five distinct pids prove that every pooled server connection was checked.
            QCOMPARE(servers.size(), Pool);
            for (QSqlDatabase &db : connections)
                QVERIFY(QSqlQuery(db).exec(QStringLiteral("COMMIT")));
        }
        for (int i = 0; i < Pool; ++i)
            QSqlDatabase::removeDatabase(QStringLiteral("left%1").arg(i));
    }

private:
    // The address through the pooler, used by all connections and child programs in these tests.
    QString m_pooler;
    // The direct address of the same server, used only to read results back.
    QString m_direct;
};

QTEST_GUILESS_MAIN(PooledServerTest)
#include "tst_pooledserver.moc"
