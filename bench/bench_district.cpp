// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// A district's records server under its labs: N PCs, each a thread of its own working on the
// records as the screens do, against each address given in turn (the server itself, then the
// pooler in front of it), with the same workload. Prints for each address the writes the server
// took in a second, the 50th and 99th percentile of a write's time, the most connections the
// server held at once, and what became of every write: kept, queued on the PC (the server full
// or away), failed, and, read back from the server at the end, lost or kept twice.
//
//   bench_district [--pcs N] [--minutes M] [--speedup S] [--server URI] [--floor-writes W]
//                  [--send-for SECONDS] URI [URI2 ...]
//
// A PC signs its trainee in (finds the name, adds it when it is not there, reads its level and
// scores), keeps a lesson attempt about every simulated minute, takes a pass test every fourth
// minute (its score and its attempt in one write, which may raise the level) and opens the
// progress screen every third (the scores and the latest attempts read). A simulated minute
// lasts 60/S seconds; each PC starts at a moment of its own within the first minute, as a class
// sits down. Every operation makes its own TraineeDatabase, connects, works and lets the
// connection go, as a screen's RecordsAccess does on a server. A write's time runs from the
// connection made to the write confirmed (or queued): what the trainee waits for.
//
// The connections are counted on the server (--server, the first address by default) every
// 100 ms from a monitoring connection of their own, that one left out. After the run each PC
// sends what its queue holds, trying again every second or three for up to --send-for seconds
// (300), and every attempt and score it was told kept is looked for on the server: found once,
// found twice, still in a queue when the sending gave up, or lost. Before the PCs, a floor: one PC
// alone, writing back to back, on the same address.
//
// A server for it (trust, max_connections=200), with PgBouncer in transaction pooling:
//   POSTGRES_DURABLE=1 tests/core/records/postgres_server.sh fresh /tmp/pgbench-district
//   POOL_SIZE=20 tests/core/records/postgres_server.sh pooler /tmp/pgbench-district
//   d=/tmp/pgbench-district
//   bench_district --pcs 300 --minutes 8 --speedup 4 "$(cat $d/uri)" "$(cat $d/pooler_uri)"
// Each run's trainees carry a tag of their own in their names, so runs do not meet.
#include "attempt.h"
#include "attempthistory.h"
#include "lessoncatalogue.h"
#include "postgresaddress.h"
#include "postgresdriver.h"
#include "recordslocation.h"
#include "scoretext.h"
#include "traineedatabase.h"
#include "traineename.h"
#include "traineereport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    int pcs = 300;
    int minutes = 10;
    double speedup = 10;
    int floorWrites = 100;
    // How long a PC goes on sending its queue after its run.
    int sendSeconds = 300;
    QString server;
    QStringList addresses;
};

QString failureName(RecordsFailure failure)
{
    switch (failure) {
    case RecordsFailure::None:
        return QStringLiteral("none");
    case RecordsFailure::Busy:
        return QStringLiteral("busy");
    case RecordsFailure::CannotRead:
        return QStringLiteral("cannot-read");
    case RecordsFailure::CannotSave:
        return QStringLiteral("cannot-save");
    case RecordsFailure::Unreachable:
        return QStringLiteral("unreachable");
    case RecordsFailure::Refused:
        return QStringLiteral("refused");
    case RecordsFailure::Unavailable:
        return QStringLiteral("unavailable");
    case RecordsFailure::NoSchema:
        return QStringLiteral("no-schema");
    case RecordsFailure::CannotQueue:
        return QStringLiteral("cannot-queue");
    case RecordsFailure::SetAside:
        return QStringLiteral("set-aside");
    default:
        return QStringLiteral("other-%1").arg(int(failure));
    }
}

// What one PC did and was told.
struct Tally
{
    std::vector<double> writeMillis;
    // Of each write's time, what connecting and opening the table took.
    std::vector<double> openMillis;
    int kept = 0;
    int queued = 0;
    int failed = 0;
    int signIns = 0;
    int signInsRefused = 0;
    // Lessons typed before a sign-in went through: a visitor's, never kept.
    int visitorAttempts = 0;
    int reads = 0;
    int readsFailed = 0;
    // The attempts it was told were kept (on the server or in its queue), by their start time,
    // which is the PC's own and different for each; those it was told failed.
    QSet<qint64> attemptsKept;
    QSet<qint64> attemptsFailed;
    // The last score of each lesson it was told was kept, as the records show it.
    QMap<int, QString> scores;
    QSet<int> lessonsFailed;
    int stillQueued = 0;
    QMap<QString, int> failures;
};

struct Plan
{
    RecordsLocation location;
    QString trainee;
    int index = 0;
    // When the run began, the length of a simulated minute and the run's length in minutes.
    Clock::time_point start;
    double minuteMillis = 0;
    int minutes = 0;
    // Writes back to back, without waiting between them: the floor's PC.
    int backToBack = 0;
    QDateTime firstAttempt;
};

Attempt lessonAttempt(
    Attempt::Kind kind, int lesson, const QDateTime &startedAt, std::mt19937 &random)
{
    Attempt attempt;
    attempt.kind = kind;
    attempt.item = QString::number(lesson);
    attempt.startedAt = startedAt;
    attempt.seconds = 60;
    attempt.typedLetters = 150 + int(random() % 100);
    attempt.errors = int(random() % 12);
    attempt.netLettersPerMinute = Attempt::netSpeed(attempt.typedLetters, attempt.errors, 60);
    attempt.score = 70 + int(random() % 30);
    attempt.targetSpeed = 120;
    // A lesson drills a score of letters or so: a key row each, as bench_records keeps them.
    for (int key = 0; key < 20; ++key) {
        const QChar expected(char16_t(0x0627 + key));
        attempt.keys.countRight(expected, 5 + int(random() % 10));
        if (key % 5 == 0)
            attempt.keys.countWrong(expected, QChar(char16_t(0x0628 + key)), 1);
    }
    return attempt;
}

class Pc
{
public:
    Pc(const Plan &plan, Tally &tally)
        : m_plan(plan)
        , m_tally(tally)
        , m_random(std::mt19937::result_type(plan.index + 1))
    {
    }

    void run()
    {
        if (m_plan.backToBack > 0)
            return runBackToBack();
        // The class sits down within the first minute; each PC keeps its own pace after that.
        const double phase = std::uniform_real_distribution<double>(0, 1)(m_random);
        waitUntil(phase);
        signIn();
        for (int minute = 1; minute < m_plan.minutes; ++minute) {
            const double jitter = std::uniform_real_distribution<double>(-0.1, 0.1)(m_random);
            waitUntil(phase + minute + jitter);
            if (!m_signedIn) {
                // The lesson was typed as a visitor; the trainee tries the name again after it.
                ++m_tally.visitorAttempts;
                signIn();
                continue;
            }
            keepLesson();
            if (minute % 3 == 0) {
                waitUntil(phase + minute + jitter + 0.25);
                readProgress();
            }
            if (minute % 4 == 0) {
                waitUntil(phase + minute + jitter + 0.5);
                passTest();
            }
        }
    }

    // What waits in the PC's queue goes to the server, tried again while it will not take it.
    void sendQueue(Clock::time_point deadline)
    {
        for (;;) {
            int pending = 0;
            {
                TraineeDatabase trainees(m_plan.location);
                pending = trainees.pendingWriteCount();
                if (pending != 0) {
                    // Opening sends the queue first; what stays is sent once more.
                    if (trainees.openTraineeTable())
                        trainees.sendPendingWrites();
                    pending = trainees.pendingWriteCount();
                }
                trainees.close();
            }
            m_tally.stillQueued = pending;
            if (pending == 0 || Clock::now() >= deadline)
                return;
            // A program tries again at its next operation: a second or three later, not all
            // PCs at once.
            QThread::msleep(1000 + m_random() % 2000);
        }
    }

private:
    void runBackToBack()
    {
        while (!m_signedIn)
            signIn();
        for (int write = 1; write <= m_plan.backToBack; ++write) {
            if (write % 5 == 0)
                passTest();
            else
                keepLesson();
        }
    }

    void waitUntil(double minutes)
    {
        std::this_thread::sleep_until(
            m_plan.start + std::chrono::microseconds(qint64(minutes * m_plan.minuteMillis * 1000)));
    }

    void failedWith(RecordsFailure failure) { ++m_tally.failures[failureName(failure)]; }

    // As the sign-in screen does on a server: the name looked up, added when it is not there;
    // found, its PIN asked about, and the record read again.
    void signIn()
    {
        ++m_tally.signIns;
        TraineeDatabase trainees(m_plan.location);
        bool done = false;
        if (trainees.openTraineeTable()) {
            switch (trainees.findTrainee(m_plan.trainee)) {
            case TraineeDatabase::Lookup::Found:
                done = trainees.checkPin(m_plan.trainee, QString())
                        != TraineeDatabase::PinCheck::Failed
                    && trainees.findTrainee(m_plan.trainee) == TraineeDatabase::Lookup::Found;
                break;
            case TraineeDatabase::Lookup::NotFound:
                done = trainees.addTrainee(m_plan.trainee);
                break;
            case TraineeDatabase::Lookup::Failed:
                break;
            }
        }
        if (done) {
            m_scores = trainees.readTestScores();
            m_level = trainees.readTraineeLevel();
            m_signedIn = true;
        } else {
            ++m_tally.signInsRefused;
            failedWith(trainees.failure());
        }
        trainees.close();
    }

    QDateTime nextStart() { return m_plan.firstAttempt.addSecs(m_attempts++); }

    void counted(bool done, bool queued, RecordsFailure failure, double millis)
    {
        m_tally.writeMillis.push_back(millis);
        if (!done) {
            ++m_tally.failed;
            failedWith(failure);
        } else if (queued) {
            ++m_tally.queued;
        } else {
            ++m_tally.kept;
        }
    }

    // As AttemptKeeper does: a server that does not answer keeps the attempt on this PC.
    void keepLesson()
    {
        const QDateTime started = nextStart();
        const Attempt attempt
            = lessonAttempt(Attempt::Kind::Lesson, std::max(m_level, 1), started, m_random);
        const Clock::time_point begun = Clock::now();
        TraineeDatabase trainees(m_plan.location);
        AttemptHistory history(trainees);
        const bool opened = trainees.openTraineeTable() || trainees.serverUnavailable();
        m_tally.openMillis.push_back(millisSince(begun));
        const bool done = opened && history.record(m_plan.trainee, attempt);
        counted(done, trainees.lastWriteQueued(), trainees.failure(), millisSince(begun));
        (done ? m_tally.attemptsKept : m_tally.attemptsFailed).insert(started.toSecsSinceEpoch());
        trainees.close();
    }

    // As the pass test screen does: the score and the test's attempt in one write.
    void passTest()
    {
        const QDateTime started = nextStart();
        const int lesson = 1 + m_tests++ % LessonCatalogue::LessonCount;
        const double score = 75 + (m_random() % 2400) / 100.0;
        const Attempt attempt = lessonAttempt(Attempt::Kind::PassTest, lesson, started, m_random);
        const Clock::time_point begun = Clock::now();
        TraineeDatabase trainees(m_plan.location);
        const bool opened = trainees.openTraineeTable() || trainees.serverUnavailable();
        m_tally.openMillis.push_back(millisSince(begun));
        const bool done = opened
            && trainees.recordTestScore(
                m_plan.trainee, lesson, score, LessonCatalogue::progress(), &attempt);
        counted(done, trainees.lastWriteQueued(), trainees.failure(), millisSince(begun));
        if (done) {
            m_tally.attemptsKept.insert(started.toSecsSinceEpoch());
            m_tally.scores[lesson] = ScoreText::fromNumber(score);
            m_tally.lessonsFailed.remove(lesson);
            m_level = std::max(m_level, lesson + 1);
        } else {
            m_tally.attemptsFailed.insert(started.toSecsSinceEpoch());
            m_tally.lessonsFailed.insert(lesson);
        }
        trainees.close();
    }

    // As the progress screen does for the trainee signed in.
    void readProgress()
    {
        ++m_tally.reads;
        TraineeDatabase trainees(m_plan.location);
        TraineeReport report;
        const bool done = trainees.openTraineeTable()
            && TraineeReport::read(trainees, m_plan.trainee, 30, &report)
                != TraineeDatabase::Lookup::Failed;
        if (!done) {
            ++m_tally.readsFailed;
            failedWith(trainees.failure());
        }
        trainees.close();
    }

    static double millisSince(Clock::time_point begun)
    {
        return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    }

    const Plan &m_plan;
    Tally &m_tally;
    std::mt19937 m_random;
    bool m_signedIn = false;
    int m_level = 1;
    int m_attempts = 0;
    int m_tests = 0;
    QStringList m_scores;
};

QSqlDatabase connectDirectly(const QString &address, const QString &name)
{
    const PostgresAddress server = PostgresAddress::parse(address);
    QSqlDatabase db = PostgresDriver::addDatabase(server, name);
    if (!db.open())
        std::fprintf(stderr, "cannot reach %s: %s\n", qPrintable(server.displayName()),
            qPrintable(db.lastError().databaseText()));
    return db;
}

// Counts the server's client connections every 100 ms on a connection of its own, straight to
// the server, itself left out.
class ConnectionSampler
{
public:
    explicit ConnectionSampler(const QString &server)
    {
        m_thread.reset(QThread::create([this, server] {
            const QString name = QStringLiteral("district-sampler");
            {
                QSqlDatabase db = connectDirectly(server, name);
                QSqlQuery count(db);
                count.prepare(QStringLiteral(
                    "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                    "AND backend_type = 'client backend'"));
                // What others hold before the PCs come (a pooler's idle server connections,
                // another program's) is counted apart.
                if (count.exec() && count.next())
                    m_before = count.value(0).toInt() - 1;
                count.finish();
                m_ready = true;
                while (!m_stop) {
                    if (count.exec() && count.next()) {
                        const int held = count.value(0).toInt() - 1;
                        m_most = std::max(m_most.load(), held);
                        m_sum += held;
                        ++m_samples;
                    }
                    count.finish();
                    QThread::msleep(100);
                }
            }
            QSqlDatabase::removeDatabase(name);
        }));
        m_thread->start();
        while (!m_ready && !m_thread->isFinished())
            QThread::msleep(10);
    }
    ~ConnectionSampler() { stop(); }

    void stop()
    {
        m_stop = true;
        m_thread->wait();
    }
    int most() const { return m_most; }
    int before() const { return m_before; }
    double mean() const { return m_samples ? double(m_sum) / m_samples : 0; }

private:
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_ready { false };
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_most { 0 };
    std::atomic<int> m_before { 0 };
    std::atomic<long long> m_sum { 0 };
    std::atomic<int> m_samples { 0 };
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size())));
    std::nth_element(values.begin(), values.begin() + long(at), values.end());
    return values[at];
}

struct Check
{
    int attemptsExpected = 0;
    int attemptsLost = 0;
    // Not on the server yet, but still in the queue of a PC when the final send gave up.
    int attemptsWaiting = 0;
    int attemptsTwice = 0;
    // Found on the server although the PC was told the write failed.
    int attemptsLandedAnyway = 0;
    int scoresExpected = 0;
    int scoresLost = 0;
    int scoresWaiting = 0;
};

// Reads back what the PCs were told was kept: every attempt once, every score with its value.
Check checkServer(const QString &server, const QString &tag, const std::vector<Plan> &plans,
    const std::vector<Tally> &tallies)
{
    Check check;
    QHash<QString, int> pcOfKey;
    for (const Plan &plan : plans)
        pcOfKey.insert(TraineeName::matchKey(plan.trainee), plan.index);
    std::vector<QMap<qint64, int>> found(plans.size());
    const QString name = QStringLiteral("district-check");
    {
        QSqlDatabase db = connectDirectly(server, name);
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(QStringLiteral(
            "SELECT trainee_key, started_at FROM attempt_history WHERE trainee_key LIKE ?"));
        rows.addBindValue(QStringLiteral("%") + TraineeName::matchKey(tag) + QStringLiteral("%"));
        if (!rows.exec())
            std::fprintf(stderr, "cannot read the attempts back: %s\n",
                qPrintable(rows.lastError().databaseText()));
        while (rows.next()) {
            const auto pc = pcOfKey.constFind(rows.value(0).toString());
            if (pc == pcOfKey.constEnd())
                continue;
            const qint64 started
                = QDateTime::fromString(rows.value(1).toString(), Qt::ISODate).toSecsSinceEpoch();
            ++found[size_t(*pc)][started];
        }
    }
    QSqlDatabase::removeDatabase(name);

    for (size_t pc = 0; pc < plans.size(); ++pc) {
        const Tally &tally = tallies[pc];
        check.attemptsExpected += int(tally.attemptsKept.size());
        int missing = 0;
        for (const qint64 started : tally.attemptsKept) {
            const int times = found[pc].value(started);
            missing += times == 0;
            check.attemptsTwice += times > 1;
        }
        const int waiting = std::min(missing, tally.stillQueued);
        check.attemptsWaiting += waiting;
        check.attemptsLost += missing - waiting;
        for (const qint64 started : tally.attemptsFailed)
            check.attemptsLandedAnyway += found[pc].value(started) > 0;
    }

    QTemporaryDir queue;
    TraineeDatabase trainees(RecordsLocation::onServer(server, queue.path()));
    if (!trainees.openTraineeTable())
        std::fprintf(stderr, "cannot open the records to check the scores\n");
    for (size_t pc = 0; pc < plans.size(); ++pc) {
        const Tally &tally = tallies[pc];
        if (tally.scores.isEmpty())
            continue;
        const bool recorded
            = trainees.findTrainee(plans[pc].trainee) == TraineeDatabase::Lookup::Found;
        const QStringList scores = recorded ? trainees.readTestScores() : QStringList();
        for (auto score = tally.scores.cbegin(); score != tally.scores.cend(); ++score) {
            // A later test of the lesson that failed may have landed after all.
            if (tally.lessonsFailed.contains(score.key()))
                continue;
            ++check.scoresExpected;
            if (scores.value(score.key() - 1) == score.value())
                continue;
            ++(tally.stillQueued > 0 ? check.scoresWaiting : check.scoresLost);
        }
    }
    trainees.close();
    return check;
}

// Every PC on its own thread, started together; each sends its queue once its run is over.
std::vector<Tally> runPcs(std::vector<Plan> &plans, int sendSeconds, double *seconds)
{
    std::vector<Tally> tallies(plans.size());
    std::vector<std::unique_ptr<QThread>> threads;
    const Clock::time_point start = Clock::now() + std::chrono::milliseconds(500);
    std::atomic<int> running { int(plans.size()) };
    Clock::time_point workEnded;
    std::atomic<bool> ended { false };
    for (size_t pc = 0; pc < plans.size(); ++pc) {
        plans[pc].start = start;
        threads.emplace_back(QThread::create([&, pc] {
            Pc computer(plans[pc], tallies[pc]);
            computer.run();
            computer.sendQueue(Clock::now() + std::chrono::seconds(sendSeconds));
            if (--running == 0 && !ended.exchange(true))
                workEnded = Clock::now();
        }));
        // A PC's thread works on the records and little else.
        threads.back()->setStackSize(1024 * 1024);
        threads.back()->start();
    }
    for (auto &thread : threads)
        thread->wait();
    *seconds = std::chrono::duration<double>(workEnded - start).count();
    return tallies;
}

void runDistrict(const Options &options, const QString &address, const QString &tag)
{
    const QString shown = PostgresAddress::parse(address).displayName();
    QTemporaryDir queues;
    const auto plansFor = [&](int pcs, const QString &runTag) {
        std::vector<Plan> plans(static_cast<size_t>(pcs));
        for (int pc = 0; pc < pcs; ++pc) {
            Plan &plan = plans[size_t(pc)];
            plan.index = pc;
            plan.trainee = QStringLiteral("PC%1 %2 متدرب").arg(pc).arg(runTag);
            const QString folder = queues.filePath(runTag + QStringLiteral("-pc%1").arg(pc));
            QDir().mkpath(folder);
            plan.location = RecordsLocation::onServer(address, folder);
            plan.minuteMillis = 60000.0 / options.speedup;
            plan.minutes = options.minutes;
            plan.firstAttempt = QDateTime(QDate(2026, 9, 1), QTime(8, 0), Qt::UTC);
        }
        return plans;
    };

    // The tables, made once before any PC comes.
    {
        TraineeDatabase trainees(RecordsLocation::onServer(address, queues.path()));
        if (!trainees.openTraineeTable()) {
            std::printf("%s: cannot open the records (%s)\n", qPrintable(shown),
                qPrintable(failureName(trainees.failure())));
            return;
        }
        trainees.close();
    }

    {
        std::vector<Plan> plans = plansFor(1, tag + QStringLiteral("f"));
        plans.front().backToBack = options.floorWrites;
        double seconds = 0;
        const std::vector<Tally> tallies = runPcs(plans, options.sendSeconds, &seconds);
        const Tally &tally = tallies.front();
        std::printf("%s, floor (one PC alone, %zu writes back to back): p50 %.2f ms, p99 %.2f ms "
                    "(connecting and opening: p50 %.2f ms), %d queued, %d failed\n",
            qPrintable(shown), tally.writeMillis.size(), percentile(tally.writeMillis, 0.50),
            percentile(tally.writeMillis, 0.99), percentile(tally.openMillis, 0.50), tally.queued,
            tally.failed);
    }

    const QString runTag = tag + QStringLiteral("n%1").arg(options.pcs);
    std::vector<Plan> plans = plansFor(options.pcs, runTag);
    ConnectionSampler sampler(options.server);
    double seconds = 0;
    const std::vector<Tally> tallies = runPcs(plans, options.sendSeconds, &seconds);
    sampler.stop();

    Tally all;
    for (const Tally &tally : tallies) {
        all.writeMillis.insert(
            all.writeMillis.end(), tally.writeMillis.begin(), tally.writeMillis.end());
        all.openMillis.insert(
            all.openMillis.end(), tally.openMillis.begin(), tally.openMillis.end());
        all.kept += tally.kept;
        all.queued += tally.queued;
        all.failed += tally.failed;
        all.signIns += tally.signIns;
        all.signInsRefused += tally.signInsRefused;
        all.visitorAttempts += tally.visitorAttempts;
        all.reads += tally.reads;
        all.readsFailed += tally.readsFailed;
        all.stillQueued += tally.stillQueued;
        for (auto failure = tally.failures.cbegin(); failure != tally.failures.cend(); ++failure)
            all.failures[failure.key()] += failure.value();
    }
    const Check check = checkServer(options.server, runTag, plans, tallies);

    const double runSeconds = options.minutes * 60.0 / options.speedup;
    std::printf("%s, %d PCs, %d simulated minutes at %gx (%.0f s; the last PC done, its queue "
                "sent, after %.1f s):\n",
        qPrintable(shown), options.pcs, options.minutes, options.speedup, runSeconds, seconds);
    std::printf("  writes: %d, %.1f a second kept by the server during the run; p50 %.2f ms, "
                "p99 %.2f ms, slowest %.0f ms\n",
        int(all.writeMillis.size()), all.kept / runSeconds, percentile(all.writeMillis, 0.50),
        percentile(all.writeMillis, 0.99),
        all.writeMillis.empty()
            ? 0.0
            : *std::max_element(all.writeMillis.begin(), all.writeMillis.end()));
    std::printf("  most server connections at once: %d (mean %.1f; %d held before the PCs came)\n",
        sampler.most(), sampler.mean(), sampler.before());
    std::printf("  kept %d, queued %d, failed %d; after the final send: %d writes still queued; "
                "of %d attempts told kept, lost %d, still queued %d, kept twice %d, landed "
                "although failed %d; of %d scores, lost %d, still queued %d\n",
        all.kept, all.queued, all.failed, all.stillQueued, check.attemptsExpected,
        check.attemptsLost, check.attemptsWaiting, check.attemptsTwice, check.attemptsLandedAnyway,
        check.scoresExpected, check.scoresLost, check.scoresWaiting);
    std::printf("  sign-ins %d (%d refused, %d lessons typed as a visitor meanwhile), progress "
                "reads %d (%d failed)\n",
        all.signIns, all.signInsRefused, all.visitorAttempts, all.reads, all.readsFailed);
    if (!all.failures.isEmpty()) {
        QStringList failures;
        for (auto failure = all.failures.cbegin(); failure != all.failures.cend(); ++failure)
            failures << QStringLiteral("%1 %2").arg(failure.key()).arg(failure.value());
        std::printf("  failures by kind: %s\n", qPrintable(failures.join(QStringLiteral(", "))));
    }
    std::fflush(stdout);
}

bool parse(const QStringList &arguments, Options *options)
{
    for (int at = 1; at < arguments.size(); ++at) {
        const QString &argument = arguments.at(at);
        const auto value = [&] { return arguments.value(++at); };
        if (argument == QLatin1String("--pcs"))
            options->pcs = value().toInt();
        else if (argument == QLatin1String("--minutes"))
            options->minutes = value().toInt();
        else if (argument == QLatin1String("--speedup"))
            options->speedup = value().toDouble();
        else if (argument == QLatin1String("--server"))
            options->server = value();
        else if (argument == QLatin1String("--send-for"))
            options->sendSeconds = value().toInt();
        else if (argument == QLatin1String("--floor-writes"))
            options->floorWrites = value().toInt();
        else if (argument.startsWith(QLatin1String("--")))
            return false;
        else
            options->addresses << argument;
    }
    if (options->server.isEmpty() && !options->addresses.isEmpty())
        options->server = options->addresses.first();
    return !options->addresses.isEmpty() && options->pcs > 0 && options->minutes > 1
        && options->speedup > 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), &options)) {
        std::fprintf(stderr,
            "usage: bench_district [--pcs N] [--minutes M] [--speedup S] [--server URI] "
            "[--floor-writes W] [--send-for SECONDS] URI [URI2 ...]\n");
        return 2;
    }
    // Names of this run's own, so that runs on the same database do not meet.
    const QString tag = QStringLiteral("d%1").arg(QDateTime::currentSecsSinceEpoch());
    for (int at = 0; at < options.addresses.size(); ++at)
        runDistrict(options, options.addresses.at(at), tag + QStringLiteral("u%1").arg(at));
    return 0;
}
