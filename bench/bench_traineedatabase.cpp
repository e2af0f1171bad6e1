// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the cost of finding a trainee and of recording a pass-test score with 100, 10 000 and
// 100 000 trainees in the table, the cost of the engine's quick check that comes before the
// first write of a run, the engine's plan for the lookup, and how many scores ten programs
// writing at once record in a second, for the same trainees and for trainees of their own.
//
//   bench_traineedatabase [--server postgresql://user@host:port/dbname]
//
// measures Text.mdb (SQLite), and with --server (or RAQIM_BENCH_DATABASE) the same on that
// PostgreSQL database too, in schemas of its own that it removes again. A server for it:
// POSTGRES_DURABLE=1 tests/core/records/postgres_server.sh start FOLDER writes its address to
// FOLDER/uri (without POSTGRES_DURABLE it commits without waiting for the disk, as the tests'
// server does).
#include "lessoncatalogue.h"
#include "postgresaddress.h"
#include "postgresdriver.h"
#include "recordslocation.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

QString traineeName(int index)
{
    return QStringLiteral("Trainee %1 متدرب").arg(index);
}

// Fills the table in one transaction: a test of the lookups, not of adding trainees one by one.
void fill(const QString &path, int count)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        db.open();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral(
            "INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") VALUES (?, 1, ?)"));
        for (int index = 0; index < count; ++index) {
            insert.addBindValue(traineeName(index));
            insert.addBindValue(TraineeName::matchKey(traineeName(index)));
            insert.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

void printPlan(const QString &path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "plan");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery plan(db);
        plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM \"جدول1\" "
                                 "WHERE \"NameKey\" = 'x' ORDER BY rowid LIMIT 1"));
        while (plan.next())
            std::printf("  lookup plan: %s\n", qPrintable(plan.value(3).toString()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plan"));
}

// The engine's quick check alone, as the first write of a run makes it, on its own connection.
double quickCheckMillis(const QString &path, QString *result)
{
    double millis = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "check");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery check(db);
        QElapsedTimer clock;
        clock.start();
        check.exec(QStringLiteral("PRAGMA quick_check"));
        check.next();
        millis = clock.nsecsElapsed() / 1e6;
        *result = check.value(0).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return millis;
}

struct Timings
{
    double findMicros = 0;
    int found = 0;
    int lookups = 0;
    double firstWriteMillis = 0;
    double recordMicros = 0;
};

// Lookups (every other one a name in another letter case, the rest missing) and score writes
// (one transaction each) on an opened table of count trainees.
Timings timeOperations(TraineeDatabase &trainees, int count, int lookups, int writes)
{
    Timings timings;
    timings.lookups = lookups;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < lookups; ++i) {
        const QString name = i % 2 ? traineeName((i * 7919) % count).toUpper()
                                   : QStringLiteral("nobody %1").arg(i);
        timings.found += trainees.findTrainee(name) == TraineeDatabase::Lookup::Found;
    }
    timings.findMicros = clock.nsecsElapsed() / 1000.0 / lookups;

    // The first write of the run checks a file first; the others do not.
    clock.restart();
    trainees.recordTestScore(traineeName(0), 1, 75, LessonCatalogue::progress());
    timings.firstWriteMillis = clock.nsecsElapsed() / 1e6;

    clock.restart();
    for (int i = 0; i < writes; ++i)
        trainees.recordTestScore(traineeName((i * 104729) % count),
            1 + i % LessonCatalogue::LessonCount, 50 + i % 50, LessonCatalogue::progress());
    timings.recordMicros = clock.nsecsElapsed() / 1000.0 / writes;
    return timings;
}

void measure(int count)
{
    // The file is made and filled in one folder and used in another, as a lab's file is used by
    // a run that has not written to it yet.
    QTemporaryDir made;
    {
        TraineeDatabase create(made.path() + QLatin1Char('/'));
        create.openTraineeTable();
    }
    fill(made.filePath(TraineeDatabase::FileName), count);
    QTemporaryDir folder;
    const QString appFolder = folder.path() + QLatin1Char('/');
    QFile::copy(made.filePath(TraineeDatabase::FileName), appFolder + TraineeDatabase::FileName);

    TraineeDatabase trainees(appFolder);
    trainees.openTraineeTable();

    const QString path = appFolder + TraineeDatabase::FileName;
    QString checkResult;
    const double checkMillis = quickCheckMillis(path, &checkResult);
    const Timings timings = timeOperations(trainees, count, 20000, 200);

    std::printf("%7d trainees (%.1f MB): FindTrainee %8.1f us/op (%d of %d found), "
                "RecordTestScore %8.1f us/op (one transaction each)\n",
        count, QFileInfo(path).size() / 1e6, timings.findMicros, timings.found, timings.lookups,
        timings.recordMicros);
    std::printf("  quick check %8.1f ms (%s); first write of the run, check included, %8.1f ms\n",
        checkMillis, qPrintable(checkResult), timings.firstWriteMillis);
    printPlan(path);
}

// A schema of the benchmark's own on the server, removed again at the end.
class ServerSchema
{
public:
    ServerSchema(const QString &address, const QString &name)
        : m_name(name)
    {
        const PostgresAddress server = PostgresAddress::parse(address);
        QSqlDatabase db = PostgresDriver::addDatabase(server, name);
        if (!db.open())
            std::fprintf(stderr, "cannot reach %s: %s\n", qPrintable(server.displayName()),
                qPrintable(db.lastError().text()));
        exec(QStringLiteral("SET client_min_messages = warning"));
        exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(name));
        exec(QStringLiteral("CREATE SCHEMA %1").arg(name));
        exec(QStringLiteral("SET search_path TO %1").arg(name));
        QUrl url(address);
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("options"), QStringLiteral("-csearch_path=") + name);
        url.setQuery(query);
        m_address = url.toString(QUrl::FullyEncoded);
    }
    ~ServerSchema()
    {
        exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_name));
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    QString address() const { return m_address; }
    bool exec(const QString &sql) { return QSqlQuery(QSqlDatabase::database(m_name)).exec(sql); }

    // Fills the table in one transaction, five hundred trainees a statement.
    void fill(int count)
    {
        QSqlDatabase db = QSqlDatabase::database(m_name);
        db.transaction();
        const int batch = 500;
        for (int first = 0; first < count; first += batch) {
            const int rows = std::min(batch, count - first);
            QStringList values;
            for (int row = 0; row < rows; ++row)
                values << QStringLiteral("(?, 1, ?)");
            QSqlQuery insert(db);
            insert.prepare(
                QStringLiteral(
                    "INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") VALUES ")
                + values.join(QLatin1Char(',')));
            for (int index = first; index < first + rows; ++index) {
                insert.addBindValue(traineeName(index));
                insert.addBindValue(TraineeName::matchKey(traineeName(index)));
            }
            insert.exec();
        }
        db.commit();
        exec(QStringLiteral("ANALYZE"));
    }

    void printPlan()
    {
        QSqlQuery plan(QSqlDatabase::database(m_name));
        plan.exec(QStringLiteral("EXPLAIN SELECT * FROM \"جدول1\" WHERE \"NameKey\" = 'x' "
                                 "ORDER BY \"RecordId\" LIMIT 1 FOR UPDATE"));
        while (plan.next())
            std::printf("  lookup plan: %s\n", qPrintable(plan.value(0).toString().trimmed()));
    }

private:
    QString m_name;
    QString m_address;
};

void measureServer(const QString &address, int count)
{
    ServerSchema schema(address, QStringLiteral("raqim_bench_%1").arg(count));
    QTemporaryDir queue;
    const RecordsLocation location = RecordsLocation::onServer(schema.address(), queue.path());
    {
        TraineeDatabase create(location);
        if (!create.openTraineeTable()) {
            std::fprintf(stderr, "%s\n", qPrintable(create.serverError()));
            return;
        }
    }
    schema.fill(count);
    TraineeDatabase trainees(location);
    QElapsedTimer clock;
    clock.start();
    trainees.openTraineeTable();
    const double openMillis = clock.nsecsElapsed() / 1e6;
    const Timings timings = timeOperations(trainees, count, 5000, 200);
    std::printf("%7d trainees: FindTrainee %8.1f us/op (%d of %d found), "
                "RecordTestScore %8.1f us/op (one transaction each)\n",
        count, timings.findMicros, timings.found, timings.lookups, timings.recordMicros);
    std::printf("  opening (connection and schema check) %8.1f ms\n", openMillis);
    schema.printPlan();
}

// Ten programs recording at once, each on a connection of its own, for a few seconds: the same
// five trainees for all (their records change under each other's writes), or five of their own.
void tenWriters(const RecordsLocation &location, const char *engine)
{
    const int writers = 10;
    const int writesEach = 150;
    for (const bool sameTrainees : { true, false }) {
        {
            TraineeDatabase create(location);
            create.openTraineeTable();
        }
        QAtomicInt failures = 0;
        QAtomicInt queued = 0;
        std::vector<double> slowest(writers, 0);
        std::vector<std::unique_ptr<QThread>> threads;
        for (int writer = 0; writer < writers; ++writer) {
            threads.emplace_back(QThread::create([&, writer] {
                TraineeDatabase trainees(location);
                trainees.setBusyWait(60000);
                trainees.openTraineeTable();
                QElapsedTimer one;
                for (int i = 0; i < writesEach; ++i) {
                    const QString name = sameTrainees
                        ? QStringLiteral("shared %1").arg(i % 5)
                        : QStringLiteral("writer %1 trainee %2").arg(writer).arg(i % 5);
                    one.start();
                    if (!trainees.recordTestScore(
                            name, 1 + (i + writer) % 14, 40 + i % 60, LessonCatalogue::progress()))
                        failures.fetchAndAddRelaxed(1);
                    queued.fetchAndAddRelaxed(trainees.lastWriteQueued() ? 1 : 0);
                    slowest[size_t(writer)]
                        = std::max(slowest[size_t(writer)], one.nsecsElapsed() / 1e6);
                }
            }));
        }
        QElapsedTimer clock;
        clock.start();
        for (auto &thread : threads)
            thread->start();
        for (auto &thread : threads)
            thread->wait();
        const double seconds = clock.nsecsElapsed() / 1e9;
        std::printf("%s, ten writers, %s: %6.0f scores/s (%d in %.2f s), slowest write "
                    "%6.1f ms, %d failed, %d queued\n",
            engine, sameTrainees ? "the same 5 trainees" : "5 trainees each",
            writers * writesEach / seconds, writers * writesEach, seconds,
            *std::max_element(slowest.begin(), slowest.end()), failures.loadRelaxed(),
            queued.loadRelaxed());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int given = arguments.indexOf(QStringLiteral("--server"));
    const QString server
        = given > 0 ? arguments.value(given + 1) : qEnvironmentVariable("RAQIM_BENCH_DATABASE");

    std::printf("Text.mdb (SQLite)\n");
    for (int count : { 100, 10000, 100000 })
        measure(count);
    {
        QTemporaryDir folder;
        tenWriters(RecordsLocation::inFolder(folder.path() + QLatin1Char('/')), "Text.mdb");
    }
    if (server.isEmpty())
        return 0;

    std::printf("PostgreSQL, %s\n", qPrintable(PostgresAddress::parse(server).displayName()));
    for (int count : { 100, 10000, 100000 })
        measureServer(server, count);
    {
        ServerSchema schema(server, QStringLiteral("raqim_bench_writers"));
        QTemporaryDir queue;
        tenWriters(RecordsLocation::onServer(schema.address(), queue.path()), "PostgreSQL");
    }
    return 0;
}
