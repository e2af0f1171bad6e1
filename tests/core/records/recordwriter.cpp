// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// A second program on the trainee records, for the tests that run two or ten at once and for
// the kill loop in tools/: it writes the records the way the screens do and prints one line per
// write the moment it is confirmed. FOLDER is the folder of Text.mdb, or the address of a records
// server (postgresql://…).
//
//   recordwriter record FOLDER PREFIX TRAINEES FIRST_LESSON LAST_LESSON [--wait MS] [--go]
//                [--repeat N]
//       records the score RecordWriter::score(t, lesson) of each trainee PREFIX<t> for each
//       lesson, trainee by trainee (all of it N times over); prints "ok PREFIX<t> LESSON SCORE" or
//       "fail ..." (or "queued ..." for a score a server did not take, kept on the PC instead).
//   recordwriter add FOLDER PREFIX COUNT [--wait MS] [--go]
//       signs in the new trainees PREFIX0 … as the sign-in screen does: looks the name up, and
//       adds it when it is not found; prints "ok NAME" or "fail ...".
//   recordwriter verify FOLDER LOG
//       opens the file as the program does, runs the engine's integrity check, and looks for
//       every score LOG confirmed; prints "open=… integrity=… confirmed=N lost=M".
//
// With --go the writer opens the file, prints "ready" and starts at the first line on its
// standard input, so that two writers start together.
#include "lessoncatalogue.h"
#include "postgresaddress.h"
#include "recordslocation.h"
#include "recordwriterscores.h"
#include "scoretext.h"
#include "traineedatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

QString failureName(TraineeDatabase::Failure failure)
{
    switch (failure) {
    case TraineeDatabase::Failure::None:
        return QStringLiteral("none");
    case TraineeDatabase::Failure::NotOurs:
        return QStringLiteral("not-ours");
    case TraineeDatabase::Failure::Damaged:
        return QStringLiteral("damaged");
    case TraineeDatabase::Failure::Busy:
        return QStringLiteral("busy");
    case TraineeDatabase::Failure::CannotCreate:
        return QStringLiteral("cannot-create");
    case TraineeDatabase::Failure::CannotRead:
        return QStringLiteral("cannot-read");
    case TraineeDatabase::Failure::CannotSave:
        return QStringLiteral("cannot-save");
    case TraineeDatabase::Failure::Unreachable:
        return QStringLiteral("unreachable");
    case TraineeDatabase::Failure::Refused:
        return QStringLiteral("refused");
    case TraineeDatabase::Failure::Unavailable:
        return QStringLiteral("unavailable");
    case TraineeDatabase::Failure::NoSchema:
        return QStringLiteral("no-schema");
    case TraineeDatabase::Failure::BadAddress:
        return QStringLiteral("bad-address");
    case TraineeDatabase::Failure::CannotQueue:
        return QStringLiteral("cannot-queue");
    case TraineeDatabase::Failure::WrongSetting:
        return QStringLiteral("wrong-setting");
    case TraineeDatabase::Failure::SetAside:
        return QStringLiteral("set-aside");
    }
    return QStringLiteral("?");
}

RecordsLocation locationOf(const QString &folderOrAddress)
{
    return PostgresAddress::looksLikeAddress(folderOrAddress)
        ? RecordsLocation::onServer(folderOrAddress)
        : RecordsLocation::inFolder(folderOrAddress);
}

void say(const QString &line)
{
    // Unbuffered, so that a line printed is a write confirmed even when the process is killed
    // right after it.
    const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

bool startTogether(const QStringList &arguments, TraineeDatabase &trainees)
{
    const int wait = arguments.indexOf(QStringLiteral("--wait"));
    if (wait >= 0)
        trainees.setBusyWait(arguments.value(wait + 1).toInt());
    if (!trainees.openTraineeTable()) {
        say(QStringLiteral("fail open ") + failureName(trainees.failure()));
        return false;
    }
    if (arguments.contains(QStringLiteral("--go"))) {
        say(QStringLiteral("ready"));
        std::string line;
        std::getline(std::cin, line);
    }
    return true;
}

int record(const QStringList &arguments)
{
    TraineeDatabase trainees(locationOf(arguments.value(2)));
    if (!startTogether(arguments, trainees))
        return 1;
    const QString prefix = arguments.value(3);
    const int count = arguments.value(4).toInt();
    const int firstLesson = arguments.value(5).toInt();
    const int lastLesson = arguments.value(6).toInt();
    const int repeatAt = arguments.indexOf(QStringLiteral("--repeat"));
    const int rounds = repeatAt >= 0 ? arguments.value(repeatAt + 1).toInt() : 1;
    int failed = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int trainee = 0; trainee < count; ++trainee) {
            const QString name = prefix + QString::number(trainee);
            for (int lesson = firstLesson; lesson <= lastLesson; ++lesson) {
                const double score = RecordWriterScores::score(trainee, lesson);
                if (trainees.recordTestScore(name, lesson, score, LessonCatalogue::progress())) {
                    say(QStringLiteral("%1 %2 %3 %4")
                            .arg(trainees.lastWriteQueued() ? QStringLiteral("queued")
                                                            : QStringLiteral("ok"))
                            .arg(name)
                            .arg(lesson)
                            .arg(ScoreText::fromNumber(score)));
                } else {
                    ++failed;
                    say(QStringLiteral("fail %1 %2 %3")
                            .arg(name)
                            .arg(lesson)
                            .arg(failureName(trainees.failure())));
                }
            }
        }
    }
    return failed == 0 ? 0 : 1;
}

int add(const QStringList &arguments)
{
    TraineeDatabase trainees(locationOf(arguments.value(2)));
    if (!startTogether(arguments, trainees))
        return 1;
    const QString prefix = arguments.value(3);
    const int count = arguments.value(4).toInt();
    int failed = 0;
    for (int trainee = 0; trainee < count; ++trainee) {
        const QString name = prefix + QString::number(trainee);
        TraineeDatabase::Lookup lookup = trainees.findTrainee(name);
        const bool signedIn = lookup == TraineeDatabase::Lookup::Found
            || (lookup == TraineeDatabase::Lookup::NotFound && trainees.addTrainee(name));
        if (signedIn) {
            say(QStringLiteral("ok ") + name);
        } else {
            ++failed;
            say(QStringLiteral("fail %1 %2").arg(name, failureName(trainees.failure())));
        }
    }
    return failed == 0 ? 0 : 1;
}

int verify(const QStringList &arguments)
{
    const QString folder = arguments.value(2);
    QString opened;
    QString integrity = QStringLiteral("unread");
    int confirmed = 0;
    int lost = 0;
    {
        TraineeDatabase trainees(folder);
        opened
            = trainees.openTraineeTable() ? QStringLiteral("ok") : failureName(trainees.failure());
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "verify");
            db.setDatabaseName(trainees.filePath());
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            QSqlQuery check(db);
            if (db.open() && check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next())
                integrity = check.value(0).toString().simplified().replace(' ', '_');
        }
        QSqlDatabase::removeDatabase(QStringLiteral("verify"));

        QFile log(arguments.value(3));
        if (log.open(QIODevice::ReadOnly)) {
            QTextStream lines(&log);
            while (!lines.atEnd()) {
                const QStringList words = lines.readLine().split(QLatin1Char(' '));
                if (words.size() != 4 || words.first() != QLatin1String("ok"))
                    continue;
                ++confirmed;
                const int lesson = words.at(2).toInt();
                const bool kept = opened == QLatin1String("ok")
                    && trainees.findTrainee(words.at(1)) == TraineeDatabase::Lookup::Found
                    && trainees.readTestScores().value(lesson - 1) == words.at(3);
                lost += kept ? 0 : 1;
            }
        }
    }
    say(QStringLiteral("open=%1 integrity=%2 confirmed=%3 lost=%4")
            .arg(opened, integrity)
            .arg(confirmed)
            .arg(lost));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString mode = arguments.value(1);
    if (mode == QLatin1String("record") && arguments.size() >= 7)
        return record(arguments);
    if (mode == QLatin1String("add") && arguments.size() >= 5)
        return add(arguments);
    if (mode == QLatin1String("verify") && arguments.size() >= 4)
        return verify(arguments);
    std::fprintf(stderr, "usage: see the head of recordwriter.cpp\n");
    return 2;
}
