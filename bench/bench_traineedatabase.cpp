// Prints the cost of finding a trainee and of recording a pass-test score with 100, 10 000 and
// 100 000 trainees in the table, and the engine's plan for the lookup.
#include "lessoncatalogue.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

void measure(int count)
{
    QTemporaryDir folder;
    const QString appFolder = folder.path() + QLatin1Char('/');
    {
        TraineeDatabase create(appFolder);
        create.OpenTraineeTable();
    }
    fill(appFolder + TraineeDatabase::FileName, count);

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

    const int writes = 200;
    clock.restart();
    for (int i = 0; i < writes; ++i)
        trainees.RecordTestScore(traineeName((i * 104729) % count),
            1 + i % LessonCatalogue::LessonCount, 50 + i % 50, LessonCatalogue::progress());
    const double recordMicros = clock.nsecsElapsed() / 1000.0 / writes;

    std::printf("%7d trainees: FindTrainee %8.1f us/op (%d of %d found), "
                "RecordTestScore %8.1f us/op (one transaction each)\n",
        count, findMicros, found, lookups, recordMicros);
    printPlan(appFolder + TraineeDatabase::FileName);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int count : { 100, 10000, 100000 })
        measure(count);
    return 0;
}
