// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The class overview at a lab's scale: makes 1 000 trainees with 100 000 attempts (20 key rows
// each, a pass test in every ten) and one class of 30 of them in Text.mdb or on a PostgreSQL
// database, and prints the time to open the overview as the teacher meets it: the screen made
// over the report in a shown window, the trainees read on its thread, and the table's first
// drawing. Beside it, measured in the same run, the floor: opening the report itself, which reads
// the 1 000 names for its name box; and the reading alone, of every trainee and of the class.
//
//   bench_classoverview --records FOLDER [--server URI]
//
// FOLDER keeps Text.mdb (made when missing, reused otherwise; keep it outside the repository).
// With --server the records are made on that PostgreSQL database instead (empty, or made by an
// earlier run). Records of an earlier run without the class are given it. A screen is shown, so
// run it on a display (xvfb-run will do).
#include "allscreens.h"
#include "appstate.h"
#include "attempthistory.h"
#include "classoverview.h"
#include "classoverviewmodel.h"
#include "classoverviewscreen.h"
#include "classroster.h"
#include "postgresdriver.h"
#include "recordslocation.h"
#include "reportscreen.h"
#include "stage.h"
#include "teacheraccess.h"
#include "traineedatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Trainees = 1000;
constexpr int Attempts = 100000;
constexpr int Runs = 8;
constexpr int ClassSize = 30;
const QString ClassName = QStringLiteral("class of 30");

struct Arguments
{
    QString records;
    QString server;
};

RecordsLocation locationOf(const Arguments &arguments)
{
    if (!arguments.server.isEmpty())
        return RecordsLocation::onServer(
            arguments.server, arguments.records + QStringLiteral("/queue"));
    return RecordsLocation::inFolder(arguments.records + QLatin1Char('/'));
}

bool exec(QSqlQuery &query, const QString &statement)
{
    if (statement.isEmpty() || query.exec(statement))
        return true;
    std::fprintf(stderr, "bench_classoverview: %s\n  %s\n", qPrintable(query.lastError().text()),
        qPrintable(statement.left(200)));
    return false;
}

// The class of ClassSize trainees spread over the records, made through the program's own roster
// when the records do not have it yet; its number in id.
bool makeClass(const Arguments &arguments, qint64 *id)
{
    TraineeDatabase trainees(locationOf(arguments));
    ClassRoster roster(trainees);
    QVector<ClassRoster::Class> classes;
    if (!trainees.openTraineeTable() || !roster.classes(&classes)) {
        std::fprintf(stderr, "bench_classoverview: %s\n", qPrintable(trainees.englishFailure()));
        return false;
    }
    for (const ClassRoster::Class &known : classes) {
        if (known.name == ClassName) {
            *id = known.id;
            return true;
        }
    }
    QVector<ClassRoster::Entry> entries;
    for (int member = 0; member < ClassSize; ++member)
        entries.append({ member + 1, QStringLiteral("trainee %1").arg(member * 33) });
    RosterReport report;
    if (roster.make(ClassName, id) != ClassRoster::Outcome::Done
        || roster.addTrainees(*id, entries, &report) != ClassRoster::Outcome::Done) {
        std::fprintf(stderr, "bench_classoverview: the class was not made: %s\n",
            qPrintable(trainees.englishFailure()));
        return false;
    }
    std::printf("made the class of %d trainees\n", ClassSize);
    return true;
}

// Makes the records with the program's own tables, then fills them in the database itself, as
// bench_records does: a test of what the program does with them, not of filling them.
bool make(const Arguments &arguments)
{
    const RecordsLocation location = locationOf(arguments);
    {
        TraineeDatabase trainees(location);
        if (!trainees.openTraineeTable()) {
            std::fprintf(
                stderr, "bench_classoverview: %s\n", qPrintable(trainees.englishFailure()));
            return false;
        }
    }
    const bool server = location.isServer();
    QSqlDatabase db = QSqlDatabase::addDatabase(
        server ? PostgresDriver::name() : QStringLiteral("QSQLITE"), QStringLiteral("make"));
    if (server) {
        const QUrl url(arguments.server);
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setDatabaseName(url.path().mid(1));
        db.setUserName(url.userName());
    } else {
        db.setDatabaseName(arguments.records + QStringLiteral("/Text.mdb"));
    }
    if (!db.open()) {
        std::fprintf(stderr, "bench_classoverview: %s\n", qPrintable(db.lastError().text()));
        return false;
    }
    QSqlQuery query(db);
    if (!exec(query, QStringLiteral("SELECT COUNT(*) FROM attempt_history")) || !query.next())
        return false;
    const int kept = query.value(0).toInt();
    query.finish();
    if (kept == Attempts)
        return true;
    if (kept != 0) {
        std::fprintf(
            stderr, "bench_classoverview: the records hold %d attempts, not %d\n", kept, Attempts);
        return false;
    }
    std::printf("making %d attempts of %d trainees...\n", Attempts, Trainees);
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    const auto numbers = [&](int last) {
        return server ? QStringLiteral("generate_series(0, %1) AS n(i)").arg(last)
                      : QStringLiteral("n");
    };
    const auto counting = [&](int last) {
        return server ? QString()
                      : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 "
                                       "FROM n WHERE i < %1) ")
                            .arg(last);
    };
    // Attempt i is trainee i % Trainees's attempt number i / Trainees + 1; every tenth a pass
    // test of a lesson, the others lessons; spread over the days of a term.
    const QString trainee = QStringLiteral("'trainee ' || (i % 1000)");
    QStringList scores;
    for (int test = 1; test <= 14; ++test)
        scores << QStringLiteral("(i * %1) % 50 + 50").arg(test);
    const QStringList statements {
        server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"),
        server ? QStringLiteral("SET LOCAL session_replication_role = replica") : QString(),
        counting(Trainees - 1)
            + QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\", "
                             "\"Test1\", \"Test2\", \"Test3\", \"Test4\", \"Test5\", \"Test6\", "
                             "\"Test7\", \"Test8\", \"Test9\", \"Test10\", \"Test11\", \"Test12\", "
                             "\"Test13\", \"Test14\") SELECT 'trainee ' || i, 1 + i % 15, "
                             "'trainee ' || i, %1 FROM %2")
                  .arg(scores.join(QStringLiteral(", ")), numbers(Trainees - 1)),
        counting(Attempts - 1)
            + QStringLiteral(
                "INSERT INTO attempt_history SELECT 'a' || i, %1, %1, i / 1000 + 1, "
                "CASE WHEN i %% 10 = 0 THEN 'pass-test' ELSE 'lesson' END, "
                "CAST(1 + (i / 10) %% 14 AS TEXT), "
                "'2025-03-' || (CASE WHEN i %% 28 < 9 THEN '0' ELSE '' END) || "
                "CAST(1 + i %% 28 AS TEXT) || 'T09:00:00Z', 300, 600, 12 + i %% 9, 80 + i %% 60, "
                "CASE WHEN i %% 10 = 0 THEN 40 + i %% 60 ELSE 88 END, 120 FROM %2")
                  .arg(trainee, numbers(Attempts - 1))
                  .replace(QStringLiteral("%%"), QStringLiteral("%")),
        counting(Attempts - 1)
            + QStringLiteral("INSERT INTO attempt_keys SELECT 'a' || i, 1569 + k, "
                             "1569 + k + (CASE WHEN (k + i) %% 7 = 0 THEN 1 ELSE 0 END), 15 "
                             "FROM %1, "
                             "(SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL "
                             "SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 "
                             "UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL "
                             "SELECT 10 UNION ALL SELECT 11 UNION ALL SELECT 12 UNION ALL SELECT "
                             "13 UNION ALL SELECT 14 UNION ALL SELECT 15 UNION ALL SELECT 16 "
                             "UNION ALL SELECT 17 UNION ALL SELECT 18 UNION ALL SELECT 19) AS ks")
                  .arg(numbers(Attempts - 1))
                  .replace(QStringLiteral("%%"), QStringLiteral("%")),
        // On the server the keys' sums are made at the end in one statement, not by the trigger
        // row by row: the tests' server lets its superuser skip triggers.
        server ? QStringLiteral("INSERT INTO attempt_key_totals SELECT h.trainee_key, "
                                "k.expected_char, k.typed_char, SUM(k.times) FROM attempt_history "
                                "h JOIN attempt_keys k ON k.attempt_id = h.attempt_id GROUP BY "
                                "h.trainee_key, k.expected_char, k.typed_char")
               : QString(),
        QStringLiteral("COMMIT"),
    };
    for (const QString &statement : statements) {
        if (!exec(query, statement))
            return false;
    }
    exec(query, server ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    std::printf("  made in %.0f s\n", clock.elapsed() / 1000.0);
    return true;
}

// On a server the overview is the teacher's: the server's teacher role is made as an administrator
// makes it, let read the records' tables, and signed in as the teacher signs in. The tests'
// server trusts its local connections, so the password is any.
bool signTeacherIn(const Arguments &arguments)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("make")));
    if (!exec(query, QStringLiteral("SELECT current_schema()")) || !query.next())
        return false;
    const QString schema = query.value(0).toString();
    query.finish();
    const QString role = TeacherAccess::ServerRole;
    const QStringList statements {
        QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') "
                       "THEN CREATE ROLE %1 LOGIN PASSWORD 'bench'; END IF; END $$")
            .arg(role),
        QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, role),
        QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA %1 TO %2").arg(schema, role),
    };
    for (const QString &statement : statements) {
        if (!exec(query, statement))
            return false;
    }
    if (appState().teacher.signIn(arguments.server, QStringLiteral("bench"))
        != TeacherAccess::Outcome::SignedIn) {
        std::fprintf(stderr, "bench_classoverview: the teacher's role was refused\n");
        return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    // The first opening reads the records from the disk; the figure is the warm one.
    values.erase(values.begin());
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Arguments arguments;
    const QStringList list = app.arguments();
    for (int i = 1; i + 1 < list.size(); i += 2) {
        if (list.at(i) == QLatin1String("--records"))
            arguments.records = list.at(i + 1);
        else if (list.at(i) == QLatin1String("--server"))
            arguments.server = list.at(i + 1);
    }
    if (arguments.records.isEmpty()) {
        std::fprintf(stderr, "usage: bench_classoverview --records FOLDER [--server URI]\n");
        return 2;
    }
    qint64 classId = 0;
    if (!make(arguments) || !makeClass(arguments, &classId))
        return 1;
    const RecordsLocation location = locationOf(arguments);

    // What the screen reads, alone: every trainee, and the class, taken in turns.
    std::vector<double> reads;
    std::vector<double> classReads;
    QElapsedTimer clock;
    for (int run = 0; run < Runs; ++run) {
        TraineeDatabase trainees(location);
        trainees.setReadOnlyUse();
        trainees.openTraineeTable();
        QVector<ClassOverviewRow> rows;
        clock.restart();
        if (!ClassOverview(trainees).read(QDateTime::currentDateTimeUtc(), &rows)
            || rows.size() != Trainees)
            std::fprintf(stderr, "bench_classoverview: read %d rows: %s\n", int(rows.size()),
                qPrintable(trainees.englishFailure()));
        reads.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        if (ClassOverview(trainees).readClass(classId, QDateTime::currentDateTimeUtc(), &rows)
                != ClassOverview::Outcome::Done
            || rows.size() != ClassSize)
            std::fprintf(stderr, "bench_classoverview: read %d rows of the class: %s\n",
                int(rows.size()), qPrintable(trainees.englishFailure()));
        classReads.push_back(clock.nsecsElapsed() / 1e6);
    }

    appState() = AppState();
    if (location.isServer()) {
        appState().recordsDatabase = arguments.server;
        if (!signTeacherIn(arguments))
            return 1;
    } else {
        appState().recordsFolder = location.folder();
    }
    appState().visitorMode = true;
    Stage stage(nullptr);
    AllScreens::enterInto(stage.directory());
    stage.present(new Screen(stage, ScreenId::Hub, QString()), Stage::Opening::Instead);
    stage.QWidget::show();
    QApplication::processEvents();

    std::vector<double> reports;
    std::vector<double> overviews;
    std::vector<double> classOverviews;
    for (int run = 0; run < Runs; ++run) {
        clock.restart();
        Screen *report = stage.open(ScreenId::Report, Stage::Opening::Over);
        report->repaint();
        reports.push_back(clock.nsecsElapsed() / 1e6);

        clock.restart();
        auto *overview = static_cast<ClassOverviewScreen *>(
            stage.open(ScreenId::ClassOverview, Stage::Opening::Over));
        while (!overview->isRead())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        overview->repaint();
        overviews.push_back(clock.nsecsElapsed() / 1e6);
        if (overview->model()->rowCount() != Trainees)
            std::fprintf(stderr, "bench_classoverview: the overview shows %d rows\n",
                overview->model()->rowCount());

        // The teacher chooses the class in the class box.
        clock.restart();
        overview->chooseClass(classId);
        while (overview->model()->rowCount() != ClassSize || !overview->isRead())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        overview->repaint();
        classOverviews.push_back(clock.nsecsElapsed() / 1e6);
        stage.close(overview);
        stage.close(report);
        QApplication::processEvents();
    }

    std::printf("%d trainees, %d attempts, %s (median of %d, warm)\n", Trainees, Attempts,
        location.isServer() ? "PostgreSQL" : "SQLite", Runs - 1);
    std::printf("  floor: the report opened and drawn   %8.1f ms\n", median(reports));
    std::printf("  every trainee read alone             %8.1f ms\n", median(reads));
    std::printf("  the class of %d read alone           %8.1f ms\n", ClassSize, median(classReads));
    std::printf("  the class overview opened and drawn  %8.1f ms\n", median(overviews));
    std::printf(
        "  the class of %d chosen and drawn     %8.1f ms\n", ClassSize, median(classOverviews));
    return 0;
}
