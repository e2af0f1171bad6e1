// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The trainee records at a school's scale: makes 1 000 000 attempts of 100 000 trainees (one of
// them with 10 000), 20 key rows each, in Text.mdb or on a PostgreSQL database, and prints, for
// this build and for an older one measured in the same run on the same records:
//
//   - the first write of a run (a pass-test score), the trainee having signed in a little before;
//   - opening the progress screen of the trainee with 10 000 attempts, drawn in a shown window;
//   - raqim --export-csv of every attempt: the time and the peak memory of the program;
//   - a sign-in (open the records, find the name), the second and later of a run.
//
//   bench_records --records FOLDER [--server URI] [--attempts N] [--old-bench PATH]
//                 [--program PATH] [--old-program PATH]
//
// FOLDER keeps Text.mdb (made when missing, reused otherwise; keep it outside the repository)
// and the program copies the export runs. With --server the records are made on that
// PostgreSQL database instead (empty, or made by an earlier run with the same --attempts). The
// older build's figures come from its own bench_records (--old-bench) and raqim (--old-program),
// built from this same file; without them only this build's are printed. A screen is shown, so
// run it on a display (xvfb-run will do).
#include "appstate.h"
#include "attempthistory.h"
#include "attemptschartmodule.h"
#include "lessoncatalogue.h"
#include "postgresdriver.h"
#include "progresschart.h"
#include "progressscreen.h"
#include "recordslocation.h"
#include "screen.h"
#include "screenrequest.h"
#include "stage.h"
#include "traineedatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Trainees = 100000;
constexpr int BusyAttempts = 10000;
constexpr int KeysPerAttempt = 20;

const QString BusyTrainee = QStringLiteral("trainee 0");

struct Arguments
{
    QString records;
    QString server;
    int attempts = 1000000;
    QString oldBench;
    QString program;
    QString oldProgram;
    // Set when this process is the one measured, by the run that made the records.
    bool measure = false;
    int signInWaitMs = 0;
};

Arguments parse(const QStringList &list)
{
    Arguments arguments;
    for (int i = 1; i + 1 < list.size(); ++i) {
        const QString &name = list.at(i);
        const QString value = list.at(i + 1);
        if (name == QLatin1String("--records"))
            arguments.records = value;
        else if (name == QLatin1String("--server"))
            arguments.server = value;
        else if (name == QLatin1String("--attempts"))
            arguments.attempts = value.toInt();
        else if (name == QLatin1String("--old-bench"))
            arguments.oldBench = value;
        else if (name == QLatin1String("--program"))
            arguments.program = value;
        else if (name == QLatin1String("--old-program"))
            arguments.oldProgram = value;
        else if (name == QLatin1String("--measure"))
            arguments.signInWaitMs = value.toInt();
        else
            continue;
        ++i;
    }
    arguments.measure = list.contains(QStringLiteral("--measure"));
    return arguments;
}

RecordsLocation locationOf(const Arguments &arguments)
{
    if (!arguments.server.isEmpty())
        return RecordsLocation::onServer(
            arguments.server, arguments.records + QStringLiteral("/queue"));
    return RecordsLocation::inFolder(arguments.records + QLatin1Char('/'));
}

bool exec(QSqlQuery &query, const QString &statement)
{
    if (query.exec(statement))
        return true;
    std::fprintf(stderr, "bench_records: %s\n  %s\n", qPrintable(query.lastError().text()),
        qPrintable(statement.left(200)));
    return false;
}

// Makes the records with the program's own tables, then fills them in the database itself, as
// fast as the engine allows: a test of what the program does with them, not of filling them.
bool make(const Arguments &arguments)
{
    const RecordsLocation location = locationOf(arguments);
    {
        TraineeDatabase trainees(location);
        if (!trainees.openTraineeTable()) {
            std::fprintf(stderr, "bench_records: %s\n", qPrintable(trainees.englishFailure()));
            return false;
        }
        // The history's tables come with the first attempt kept.
        AttemptHistory history(trainees);
        QVector<AttemptHistory::Entry> none;
        history.read(BusyTrainee, &none);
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
        std::fprintf(stderr, "bench_records: %s\n", qPrintable(db.lastError().text()));
        return false;
    }
    QSqlQuery query(db);
    if (!exec(query, QStringLiteral("SELECT COUNT(*) FROM attempt_history")) || !query.next())
        return false;
    const int kept = query.value(0).toInt();
    query.finish();
    if (kept == arguments.attempts)
        return true;
    if (kept != 0) {
        std::fprintf(stderr, "bench_records: the records hold %d attempts, not %d\n", kept,
            arguments.attempts);
        return false;
    }
    std::printf("making %d attempts of %d trainees in %s...\n", arguments.attempts, Trainees,
        server ? qPrintable(arguments.server) : qPrintable(arguments.records));
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    // Attempt i: the busy trainee's first BusyAttempts, the others spread over the rest.
    const QString numbers = server
        ? QStringLiteral("generate_series(1, %1) AS n(i)").arg(arguments.attempts)
        : QStringLiteral("n");
    const QString counting = server
        ? QString()
        : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                         "WHERE i < %1) ")
              .arg(arguments.attempts);
    const QString traineeOf
        = QStringLiteral("(CASE WHEN i <= %1 THEN 0 ELSE 1 + (i - %1 - 1) %% %2 END)")
              .arg(BusyAttempts)
              .arg(Trainees - 1)
              .replace(QStringLiteral("%%"), QStringLiteral("%"));
    const QString numberOf
        = QStringLiteral("(CASE WHEN i <= %1 THEN i ELSE (i - %1 - 1) / %2 + 1 END)")
              .arg(BusyAttempts)
              .arg(Trainees - 1);
    const QString name = QStringLiteral("'trainee ' || ") + traineeOf;
    // On the server the keys' sums are made at the end in one statement, not by the trigger
    // row by row: the tests' server lets its superuser skip triggers.
    const QStringList statements {
        server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"),
        server ? QStringLiteral("SET LOCAL session_replication_role = replica") : QString(),
        (server ? QString()
                : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                                 "WHERE i < %1) ")
                      .arg(Trainees - 1))
            + QStringLiteral("INSERT INTO \"جدول1\" (\"User Name\", \"Level\", \"NameKey\") "
                             "SELECT 'trainee ' || i, 3, 'trainee ' || i FROM %1")
                  .arg(server ? QStringLiteral("generate_series(0, %1) AS n(i)").arg(Trainees - 1)
                              : QStringLiteral("n")),
        counting
            + QStringLiteral("INSERT INTO attempt_history SELECT 'a' || i, %1, %1, %2, "
                             "'lesson', '3', '2025-03-01T09:00:00Z', 300, 600, 12, 117, 88, 120 "
                             "FROM %3")
                  .arg(name, numberOf, numbers),
        counting
            + QStringLiteral("INSERT INTO attempt_keys SELECT 'a' || i, 1569 + k, "
                             "1569 + k + (CASE WHEN k %% 4 = 0 THEN 1 ELSE 0 END), 15 FROM %1, "
                             "(SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL "
                             "SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5 UNION ALL SELECT 6 "
                             "UNION ALL SELECT 7 UNION ALL SELECT 8 UNION ALL SELECT 9 UNION ALL "
                             "SELECT 10 UNION ALL SELECT 11 UNION ALL SELECT 12 UNION ALL SELECT "
                             "13 UNION ALL SELECT 14 UNION ALL SELECT 15 UNION ALL SELECT 16 "
                             "UNION ALL SELECT 17 UNION ALL SELECT 18 UNION ALL SELECT 19) AS ks")
                  .arg(numbers)
                  .replace(QStringLiteral("%%"), QStringLiteral("%")),
        server ? QStringLiteral("INSERT INTO attempt_key_totals SELECT h.trainee_key, "
                                "k.expected_char, k.typed_char, SUM(k.times) FROM attempt_history "
                                "h JOIN attempt_keys k ON k.attempt_id = h.attempt_id GROUP BY "
                                "h.trainee_key, k.expected_char, k.typed_char")
               : QString(),
        QStringLiteral("COMMIT"),
    };
    for (const QString &statement : statements) {
        if (!statement.isEmpty() && !exec(query, statement))
            return false;
    }
    if (server)
        exec(query, QStringLiteral("VACUUM ANALYZE"));
    std::printf("  made in %.0f s\n", clock.elapsed() / 1000.0);
    return true;
}

// One figure of a measured process, as it prints it for the run that started it.
void report(const char *name, double value)
{
    std::printf("figure %s %.3f\n", name, value);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The figures measured inside the program's own classes: the first write, the progress screen,
// the sign-ins. Runs in a process of its own, so that the first write is the run's first.
int measure(const Arguments &arguments)
{
    const RecordsLocation location = locationOf(arguments);
    QElapsedTimer clock;

    // A sign-in a little before the first write, as a trainee signs in and takes a test.
    {
        TraineeDatabase trainees(location);
        trainees.openTraineeTable();
        trainees.findTrainee(QStringLiteral("trainee 7"));
    }
    QThread::msleep(arguments.signInWaitMs);
    {
        TraineeDatabase trainees(location);
        trainees.openTraineeTable();
        clock.start();
        const bool written = trainees.recordTestScore(
            QStringLiteral("trainee 7"), 3, 75, LessonCatalogue::progress());
        report("first_write_ms", clock.nsecsElapsed() / 1e6);
        if (!written)
            std::fprintf(stderr, "bench_records: %s\n", qPrintable(trainees.englishFailure()));
    }

    std::vector<double> signIns;
    for (int i = 0; i < 21; ++i) {
        clock.restart();
        TraineeDatabase trainees(location);
        trainees.openTraineeTable();
        trainees.findTrainee(QStringLiteral("Trainee %1").arg(i * 4099 % Trainees));
        signIns.push_back(clock.nsecsElapsed() / 1e6);
    }
    report("sign_in_ms", median(signIns));

    // What the screen reads, alone.
    std::vector<double> reads;
    for (int i = 0; i < 7; ++i) {
        TraineeDatabase trainees(location);
        trainees.openTraineeTable();
        AttemptHistory history(trainees);
        clock.restart();
#if __has_include("attempttables.h")
        AttemptHistory::Summary summary;
        history.summarize(BusyTrainee, 30, &summary);
#else
        QVector<AttemptHistory::Entry> entries;
        history.read(BusyTrainee, &entries);
#endif
        reads.push_back(clock.nsecsElapsed() / 1e6);
    }
    reads.erase(reads.begin());
    report("progress_read_ms", median(reads));

    appState() = AppState();
    if (location.isServer())
        appState().recordsDatabase = arguments.server;
    else
        appState().recordsFolder = location.folder();
    appState().traineeName = BusyTrainee;
    appState().visitorMode = false;
    appState().unlockedLevel = 3;
    AttemptsChartModule::useLinkedIn(
        [](QWidget *parent) -> AttemptsChart * { return new ProgressChart(parent); });
    Stage stage(nullptr);
    auto *hub = new Screen(stage, ScreenId::Hub, QString());
    stage.present(hub, Stage::Opening::Instead);
    stage.QWidget::show();
    QApplication::processEvents();
    std::vector<double> opens;
    for (int i = 0; i < 7; ++i) {
        clock.restart();
        auto *progress = new ProgressScreen(stage, ScreenRequest::progressOf(BusyTrainee));
        stage.present(progress, Stage::Opening::Over);
        progress->repaint();
        opens.push_back(clock.nsecsElapsed() / 1e6);
        if (progress->attempts().isEmpty())
            std::fprintf(stderr, "bench_records: the progress screen shows no attempts\n");
        stage.close(progress);
        QApplication::processEvents();
    }
    // The first opening reads the file from the disk cache; the figure is the warm one.
    opens.erase(opens.begin());
    report("progress_ms", median(opens));
    return 0;
}

struct Figures
{
    double firstWriteMs = -1;
    double signInMs = -1;
    double progressMs = -1;
    double progressReadMs = -1;
    double exportS = -1;
    double exportMb = -1;
};

Figures measured(const QString &bench, const Arguments &arguments, int signInWaitMs)
{
    Figures figures;
    QStringList list { QStringLiteral("--records"), arguments.records, QStringLiteral("--measure"),
        QString::number(signInWaitMs) };
    if (!arguments.server.isEmpty())
        list << QStringLiteral("--server") << arguments.server;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(bench, list);
    process.waitForFinished(-1);
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 3 || words.at(0) != "figure")
            continue;
        const double value = words.at(2).toDouble();
        if (words.at(1) == "first_write_ms")
            figures.firstWriteMs = value;
        else if (words.at(1) == "sign_in_ms")
            figures.signInMs = value;
        else if (words.at(1) == "progress_ms")
            figures.progressMs = value;
        else if (words.at(1) == "progress_read_ms")
            figures.progressReadMs = value;
    }
    return figures;
}

// raqim --export-csv as the teacher runs it, from a copy of the program in a folder of its own
// beside Text.mdb: its time and its peak resident memory.
void exportFigures(const QString &program, const Arguments &arguments, Figures *figures)
{
    const QString folder = arguments.records + QStringLiteral("/program-")
        + QFileInfo(program).absoluteDir().absolutePath().replace(
            QLatin1Char('/'), QLatin1Char('_'));
    QDir().mkpath(folder);
    const QString copy = folder + QStringLiteral("/raqim");
    QFile::remove(copy);
    QFile::copy(program, copy);
    QFile ini(folder + QStringLiteral("/main.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write("MediaFolder=media\r\n");
    ini.close();
    // The program keeps the records beside main.ini: there, Text.mdb is the one made here.
    QFile::remove(folder + QStringLiteral("/Text.mdb"));
    QFile::link(
        arguments.records + QStringLiteral("/Text.mdb"), folder + QStringLiteral("/Text.mdb"));
    const QString csv = arguments.records + QStringLiteral("/attempts.csv");
    QByteArrayList argv { copy.toLocal8Bit(), "--export-csv", csv.toLocal8Bit() };
    if (!arguments.server.isEmpty())
        argv << "--database" << arguments.server.toLocal8Bit();

    QElapsedTimer clock;
    clock.start();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char *> pointers;
        for (QByteArray &word : argv)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execv(pointers[0], pointers.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    wait4(child, &status, 0, &usage);
    figures->exportS = clock.elapsed() / 1000.0;
    figures->exportMb = usage.ru_maxrss / 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "bench_records: %s failed\n", qPrintable(program));
    QFile::remove(csv);
}

// How long the engine's check of the whole file takes, read alone: the first write waits for
// it in the older build; in this one a sign-in this long before the write lets it end first.
double quickCheckMs(const Arguments &arguments)
{
    if (!arguments.server.isEmpty())
        return 0;
    double millis = 0;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(arguments.records + QStringLiteral("/Text.mdb"));
        db.open();
        QSqlQuery check(db);
        QElapsedTimer clock;
        clock.start();
        check.exec(QStringLiteral("PRAGMA quick_check"));
        check.next();
        millis = clock.nsecsElapsed() / 1e6;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return millis;
}

void printRow(const char *what, double now, double old, const char *unit)
{
    if (old < 0)
        std::printf("  %-44s %10.2f %s\n", what, now, unit);
    else
        std::printf("  %-44s %10.2f %s   (older build %10.2f %s)\n", what, now, unit, old, unit);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Arguments arguments = parse(app.arguments());
    if (arguments.records.isEmpty()) {
        std::fprintf(stderr,
            "usage: bench_records --records FOLDER [--server URI] "
            "[--attempts N] [--old-bench PATH] [--program PATH] "
            "[--old-program PATH]\n");
        return 2;
    }
    QDir().mkpath(arguments.records);
    if (arguments.measure)
        return measure(arguments);
    if (!make(arguments))
        return 1;
    QSqlDatabase::removeDatabase(QStringLiteral("make"));

    const double checkMs = quickCheckMs(arguments);
    // The sign-in comes that long before the first write, and a second more.
    const int signInWaitMs = int(checkMs) + 1000;
    const QString self = QCoreApplication::applicationFilePath();
    Figures now = measured(self, arguments, signInWaitMs);
    Figures old;
    if (!arguments.oldBench.isEmpty())
        old = measured(arguments.oldBench, arguments, signInWaitMs);
    if (!arguments.program.isEmpty())
        exportFigures(arguments.program, arguments, &now);
    if (!arguments.oldProgram.isEmpty())
        exportFigures(arguments.oldProgram, arguments, &old);

    std::printf("%d attempts, %d key rows each, %d trainees, on %s\n", arguments.attempts,
        KeysPerAttempt, Trainees, arguments.server.isEmpty() ? "Text.mdb (SQLite)" : "PostgreSQL");
    if (checkMs > 0)
        std::printf("  the engine's check of the whole file, read alone: %.0f ms\n", checkMs);
    printRow(
        "first write of a run (sign-in a moment before)", now.firstWriteMs, old.firstWriteMs, "ms");
    printRow("progress screen, 10 000 attempts, drawn", now.progressMs, old.progressMs, "ms");
    printRow("  of which reading the records", now.progressReadMs, old.progressReadMs, "ms");
    printRow("--export-csv, every attempt", now.exportS, old.exportS, "s ");
    printRow("--export-csv, peak memory", now.exportMb, old.exportMb, "MB");
    printRow("sign-in, second and later of a run", now.signInMs, old.signInMs, "ms");
    return 0;
}
