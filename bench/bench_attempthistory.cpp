// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the cost of keeping one attempt in the history, of reading one trainee's history (what
// the progress screen does when it opens) and of the export of every attempt, with 1 000, 10 000
// and 50 000 attempts of 100 trainees kept, each with the counts of 40 keys.
#include "attemptcsv.h"
#include "attempthistory.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cstdio>

namespace {

constexpr int Trainees = 100;
constexpr int KeysPerAttempt = 40;

QString traineeName(int index)
{
    return QStringLiteral("Trainee %1 متدرب").arg(index);
}

Attempt sample()
{
    Attempt attempt;
    attempt.kind = Attempt::Kind::Lesson;
    attempt.item = QStringLiteral("3");
    attempt.startedAt = QDateTime::currentDateTimeUtc();
    attempt.seconds = 300;
    attempt.typedLetters = 600;
    attempt.errors = 12;
    attempt.netLettersPerMinute = 117;
    attempt.score = 88;
    attempt.targetSpeed = 120;
    for (int key = 0; key < KeysPerAttempt; ++key) {
        const QChar expected(char16_t(0x0621 + key));
        attempt.keys.countRight(expected, 15);
        if (key % 4 == 0)
            attempt.keys.countWrong(expected, QChar(char16_t(0x0622 + key)), 1);
    }
    return attempt;
}

// Fills the tables in one transaction, as fast as the engine allows: a test of the reads and of
// one more write, not of filling.
void fill(const QString &path, int attempts)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        db.open();
        db.transaction();
        QSqlQuery history(db);
        history.prepare(QStringLiteral("INSERT INTO attempt_history VALUES "
                                       "(?, ?, ?, ?, 'lesson', '3', '2025-03-01T09:00:00Z', 300, "
                                       "600, 12, 117, 88, 120)"));
        QSqlQuery keys(db);
        keys.prepare(QStringLiteral("INSERT INTO attempt_keys VALUES (?, ?, ?, ?)"));
        for (int index = 0; index < attempts; ++index) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            const QString name = traineeName(index % Trainees);
            history.addBindValue(id);
            history.addBindValue(name);
            history.addBindValue(TraineeName::matchKey(name));
            history.addBindValue(index / Trainees + 2);
            history.exec();
            for (int key = 0; key < KeysPerAttempt; ++key) {
                keys.addBindValue(id);
                keys.addBindValue(0x0621 + key);
                keys.addBindValue(0x0621 + key);
                keys.addBindValue(15);
                keys.exec();
            }
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

void measure(int attempts)
{
    QTemporaryDir folder;
    const QString records = folder.path() + QLatin1Char('/');
    {
        // The first attempt makes the tables (and the run's quick check passes then).
        TraineeDatabase trainees(records);
        trainees.openTraineeTable();
        AttemptHistory(trainees).record(traineeName(0), sample());
    }
    fill(records + TraineeDatabase::FileName, attempts);

    TraineeDatabase trainees(records);
    trainees.openTraineeTable();
    AttemptHistory history(trainees);
    constexpr int Writes = 20;
    QElapsedTimer clock;
    clock.start();
    for (int write = 0; write < Writes; ++write)
        history.record(traineeName(write), sample());
    const double writeMillis = clock.nsecsElapsed() / 1e6 / Writes;

    QVector<AttemptHistory::Entry> one;
    clock.restart();
    history.read(traineeName(7), &one);
    const double readMillis = clock.nsecsElapsed() / 1e6;

    QVector<AttemptHistory::Entry> all;
    clock.restart();
    history.readAll(&all);
    const QByteArray csv = AttemptCsv::document(all);
    const double exportMillis = clock.nsecsElapsed() / 1e6;

    std::printf("%6d attempts: keep one %6.2f ms, read a trainee's %4lld %7.2f ms, "
                "export all %8.1f ms (%.1f MB of CSV)\n",
        attempts, writeMillis, static_cast<long long>(one.size()), readMillis, exportMillis,
        csv.size() / 1e6);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (const int attempts : { 1000, 10000, 50000 })
        measure(attempts);
    return 0;
}
