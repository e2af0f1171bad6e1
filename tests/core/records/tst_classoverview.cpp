// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The class overview read from the records on either engine: Text.mdb in a temporary folder, or,
// with RAQIM_TEST_DATABASE(_FILE) set, a PostgreSQL server (testdatabase.h).
#include "attempthistory.h"
#include "classoverview.h"
#include "classroster.h"
#include "lessoncatalogue.h"
#include "testdatabase.h"
#include "traineedatabase.h"
#include "traineename.h"

#include <QTest>
#include <memory>

namespace {

const QDateTime Now(QDate(2025, 3, 10), QTime(12, 0), Qt::UTC);

Attempt passTest(int lesson, double score)
{
    Attempt attempt;
    attempt.kind = Attempt::Kind::PassTest;
    attempt.item = QString::number(lesson);
    attempt.startedAt = QDateTime(QDate(2025, 2, 1), QTime(9, 0), Qt::UTC);
    attempt.seconds = 120;
    attempt.score = score;
    return attempt;
}

// A lesson days before Now, at speed, with the same keys each time.
Attempt lesson(int daysBefore, int speed)
{
    Attempt attempt;
    attempt.kind = Attempt::Kind::Lesson;
    attempt.item = QStringLiteral("2");
    attempt.startedAt = Now.addDays(-daysBefore);
    attempt.seconds = 60;
    attempt.typedLetters = 240;
    attempt.errors = 6;
    attempt.netLettersPerMinute = speed;
    attempt.keys.countRight(QChar(u'ش'), 30);
    attempt.keys.countWrong(QChar(u'ش'), QChar(u'س'), 4);
    attempt.keys.countWrong(QChar(u'ة'), QChar(u'ه'), 1);
    attempt.keys.countRight(QChar(u' '), 1);
    attempt.keys.countWrong(QChar(u' '), QChar(u'ب'), 2);
    attempt.keys.countRight(QChar(u'م'), 100);
    attempt.keys.countWrong(QChar(u'م'), QChar(u'ن'), 1);
    // A missed Enter says little of the fingers: it is not among the weakest keys.
    attempt.keys.countWrong(QChar(13), QChar(u'ك'), 5);
    return attempt;
}

} // namespace

class TestClassOverview : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestDatabase> m_database;

    // Ali: lesson 1 passed before the history was kept (the record alone holds it), lesson 2
    // passed, then failed on a retake (the record holds the later, lower score), lesson 3
    // failed; then twelve lessons, one a day up to the day before Now. Sara, registered, has
    // done nothing yet. The visitor's scores are in the table too.
    bool arrange()
    {
        TraineeDatabase trainees(m_database->location());
        const LessonProgress progress = LessonCatalogue::progress();
        if (!trainees.openTraineeTable()
            || !trainees.recordTestScore(QStringLiteral("Ali"), 1, 80, progress))
            return false;
        for (const auto &[test, score] : { std::pair { 2, 70.0 }, { 2, 40.0 }, { 3, 55.5 } }) {
            const Attempt attempt = passTest(test, score);
            if (!trainees.recordTestScore(QStringLiteral("Ali"), test, score, progress, &attempt))
                return false;
        }
        AttemptHistory history(trainees);
        for (int day = 12; day >= 1; --day) {
            // Letter case aside, one trainee.
            if (!history.record(QStringLiteral("ALI"), lesson(day, 10 * (13 - day))))
                return false;
        }
        return trainees.addTrainee(QStringLiteral("سارة"))
            && trainees.recordTestScore(TraineeName::VisitorName, 1, 90, progress);
    }

private Q_SLOTS:
    void init() { m_database = std::make_unique<TestDatabase>(); }
    void cleanup() { m_database.reset(); }

    void readsARowPerTrainee()
    {
        QVERIFY(arrange());
        TraineeDatabase trainees(m_database->location());
        QVERIFY(trainees.openTraineeTable());
        QVector<ClassOverviewRow> rows;
        QVERIFY2(ClassOverview(trainees).read(Now, &rows), qPrintable(trainees.failureMessage()));
        QCOMPARE(rows.size(), 2);

        const ClassOverviewRow &ali = rows.at(0);
        QCOMPARE(ali.name, QStringLiteral("Ali"));
        QCOMPARE(ali.lesson, 3);
        // The record's score where the history has none, the history's best over the record's
        // latest.
        QCOMPARE(ali.bestScores[0], std::optional<double>(80));
        QCOMPARE(ali.bestScores[1], std::optional<double>(70));
        QCOMPARE(ali.bestScores[2], std::optional<double>(55.5));
        QCOMPARE(ali.bestScores[3], std::optional<double>());
        QCOMPARE(ali.trend, (QVector<int> { 30, 40, 50, 60, 70, 80, 90, 100, 110, 120 }));
        QCOMPARE(ali.latestSpeed, std::optional<int>(120));
        QCOMPARE(ali.latestAccuracy, std::optional<double>(240.0 / 246));
        // Seven days back from Now, the seventh day's attempt, begun at that very moment, with
        // them.
        QCOMPARE(ali.attemptsThisWeek, 7);
        QCOMPARE(ali.weakestKeys, (QVector<QChar> { QChar(u'ة'), QChar(u' '), QChar(u'ش') }));

        const ClassOverviewRow &sara = rows.at(1);
        QCOMPARE(sara.name, QStringLiteral("سارة"));
        QCOMPARE(sara.lesson, 1);
        QVERIFY(std::none_of(sara.bestScores.cbegin(), sara.bestScores.cend(),
            [](const std::optional<double> &score) { return score.has_value(); }));
        QCOMPARE(sara.latestSpeed, std::optional<int>());
        QCOMPARE(sara.latestAccuracy, std::optional<double>());
        QVERIFY(sara.trend.isEmpty());
        QCOMPARE(sara.attemptsThisWeek, 0);
        QVERIFY(sara.weakestKeys.isEmpty());

        // A week later only the attempts of that week count.
        QVERIFY(ClassOverview(trainees).read(Now.addDays(5), &rows));
        QCOMPARE(rows.at(0).attemptsThisWeek, 2);
    }

    // A records file from before the history: the trainees with their scores, nothing more.
    void readsRecordsWithoutAHistory()
    {
        FILE_ONLY();
        {
            TraineeDatabase trainees(m_database->location());
            QVERIFY(trainees.openTraineeTable());
            QVERIFY(trainees.recordTestScore(
                QStringLiteral("Ali"), 1, 75, LessonCatalogue::progress()));
        }
        for (const char *table : { "attempt_keys", "attempt_key_totals", "attempt_history" })
            m_database->exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table)));
        m_database->close();
        TraineeDatabase trainees(m_database->location());
        trainees.setReadOnlyUse();
        QVERIFY(trainees.openTraineeTable());
        QVector<ClassOverviewRow> rows;
        QVERIFY2(ClassOverview(trainees).read(Now, &rows), qPrintable(trainees.failureMessage()));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).lesson, 2);
        QCOMPARE(rows.at(0).bestScores[0], std::optional<double>(75));
        QVERIFY(rows.at(0).trend.isEmpty());
    }

    // One class of two among four trainees: its two, with their attempts, and no one else's.
    void readsOneClass_data()
    {
        QTest::addColumn<bool>("byName");
        QTest::newRow("by name") << true;
        QTest::newRow("by number") << false;
    }
    void readsOneClass()
    {
        QFETCH(bool, byName);
        QVERIFY(arrange());
        TraineeDatabase trainees(m_database->location());
        QVERIFY(trainees.openTraineeTable());
        QVERIFY(trainees.addTrainee(QStringLiteral("Omar"))
            && trainees.addTrainee(QStringLiteral("ليلى")));
        ClassRoster roster(trainees);
        qint64 id = 0;
        QCOMPARE(roster.make(QStringLiteral("الصف الخامس أ"), &id), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(id, QStringLiteral("ali")), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(id, QStringLiteral("ليلى")), ClassRoster::Outcome::Done);
        qint64 other = 0;
        QCOMPARE(roster.make(QStringLiteral("الصف السادس"), &other), ClassRoster::Outcome::Done);
        QCOMPARE(roster.addTrainee(other, QStringLiteral("Omar")), ClassRoster::Outcome::Done);

        QVector<ClassOverviewRow> rows;
        ClassOverview overview(trainees);
        const ClassOverview::Outcome outcome = byName
            ? overview.readClass(QStringLiteral(" الصف الخامس أ "), Now, &rows)
            : overview.readClass(id, Now, &rows);
        QVERIFY2(outcome == ClassOverview::Outcome::Done, qPrintable(trainees.failureMessage()));
        QStringList names;
        for (const ClassOverviewRow &row : rows)
            names << row.name;
        QCOMPARE(names, (QStringList { QStringLiteral("Ali"), QStringLiteral("ليلى") }));
        QCOMPARE(rows.at(0).latestSpeed, std::optional<int>(120));
        QCOMPARE(rows.at(0).bestScores[0], std::optional<double>(80));
        QCOMPARE(rows.at(0).attemptsThisWeek, 7);
        QCOMPARE(rows.at(0).trend, (QVector<int> { 30, 40, 50, 60, 70, 80, 90, 100, 110, 120 }));
        QCOMPARE(
            rows.at(0).weakestKeys, (QVector<QChar> { QChar(u'ة'), QChar(u' '), QChar(u'ش') }));
        QCOMPARE(rows.at(1).latestSpeed, std::optional<int>());
        QVERIFY(rows.at(1).weakestKeys.isEmpty());
    }

    // A class not in the records is an error, never the whole class.
    void refusesAnUnknownClass()
    {
        QVERIFY(arrange());
        TraineeDatabase trainees(m_database->location());
        QVERIFY(trainees.openTraineeTable());
        QVector<ClassOverviewRow> rows { ClassOverviewRow() };
        ClassOverview overview(trainees);
        QCOMPARE(overview.readClass(QStringLiteral("لا صف"), Now, &rows),
            ClassOverview::Outcome::NoSuchClass);
        QVERIFY(rows.isEmpty());
        QCOMPARE(
            overview.readClass(qint64(987654), Now, &rows), ClassOverview::Outcome::NoSuchClass);
        QVERIFY(rows.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestClassOverview)
#include "tst_classoverview.moc"
