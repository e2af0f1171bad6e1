// Prints the cost of finding a trainee and of recording a pass-test score with 100, 10 000 and
// 100 000 trainees in the table, the cost of the engine's quick check that comes before the
// first write of a run, and the engine's plan for the lookup.
#include "lessoncatalogue.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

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

void measure(int count)
{
    // The file is made and filled in one folder and used in another, as a lab's file is used by
    // a run that has not written to it yet.
    QTemporaryDir made;
    {
        TraineeDatabase create(made.path() + QLatin1Char('/'));
        create.OpenTraineeTable();
    }
    fill(made.filePath(TraineeDatabase::FileName), count);
    QTemporaryDir folder;
    const QString appFolder = folder.path() + QLatin1Char('/');
    QFile::copy(made.filePath(TraineeDatabase::FileName), appFolder + TraineeDatabase::FileName);

    TraineeDatabase trainees(appFolder);
    trainees.OpenTraineeTable();

    const int lookups = 20000;
    QElapsedTimer clock;
    clock.start();
    int found = 0;
    for (int i = 0; i < lookups; ++i) {
        // Every other lookup is a name in another letter case; the rest miss.
        const QString name = i % 2 ? traineeName((i * 7919) % count).toUpper()
                                   : QStringLiteral("nobody %1").arg(i);
        found += trainees.FindTrainee(name) == TraineeDatabase::Lookup::Found;
    }
    const double findMicros = clock.nsecsElapsed() / 1000.0 / lookups;

    const QString path = appFolder + TraineeDatabase::FileName;
    QString checkResult;
    const double checkMillis = quickCheckMillis(path, &checkResult);

    // The first write of the run checks the file first; the others do not.
    clock.restart();
    trainees.RecordTestScore(traineeName(0), 1, 75, LessonCatalogue::progress());
    const double firstWriteMillis = clock.nsecsElapsed() / 1e6;

    const int writes = 200;
    clock.restart();
    for (int i = 0; i < writes; ++i)
        trainees.RecordTestScore(traineeName((i * 104729) % count),
            1 + i % LessonCatalogue::LessonCount, 50 + i % 50, LessonCatalogue::progress());
    const double recordMicros = clock.nsecsElapsed() / 1000.0 / writes;

    std::printf("%7d trainees (%.1f MB): FindTrainee %8.1f us/op (%d of %d found), "
                "RecordTestScore %8.1f us/op (one transaction each)\n",
        count, QFileInfo(path).size() / 1e6, findMicros, found, lookups, recordMicros);
    std::printf("  quick check %8.1f ms (%s); first write of the run, check included, %8.1f ms\n",
        checkMillis, qPrintable(checkResult), firstWriteMillis);
    printPlan(path);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int count : { 100, 10000, 100000 })
        measure(count);
    return 0;
}
