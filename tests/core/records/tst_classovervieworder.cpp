// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

// The class overview's order and name filter.
#include "classovervieworder.h"

#include <QTest>

namespace {

using Column = ClassOverviewOrder::Column;

// Builds one row from plain values. Accuracy is derived as speed / 100, so 95 gives 0.95, and the
// accuracy order follows the speed order. The scores fill bestScores from the first test on; the
// longest list here has four.
ClassOverviewRow row(const QString &name, int lesson, std::optional<int> speed, QVector<int> trend,
    int week, const QString &weakest, std::initializer_list<double> scores)
{
    ClassOverviewRow row;
    row.name = name;
    row.lesson = lesson;
    row.latestSpeed = speed;
    // Only a trainee with a speed gets an accuracy, so سارة has neither and the "none last" rows
    // cover both columns.
    if (speed)
        row.latestAccuracy = *speed / 100.0;
    row.trend = trend;
    row.attemptsThisWeek = week;
    // Each character becomes one key, so "شس" gives two weakest keys.
    for (const QChar key : weakest)
        row.weakestKeys.append(key);
    size_t test = 0;
    for (const double score : scores)
        row.bestScores[test++] = score;
    return row;
}

// Four trainees: one without any attempt, two alike in lesson and in the week's attempts.
const QVector<ClassOverviewRow> Class {
    row(QStringLiteral("Omar"), 3, 40, { 30, 40 }, 2, QStringLiteral("شس"), { 90, 75 }),
    row(QStringLiteral("أحمد"), 5, 95, { 100, 70, 95 }, 0, QStringLiteral("ط"), { 61, 55, 99, 60 }),
    row(QStringLiteral("ALI Hassan"), 3, 60, { 60 }, 2, QStringLiteral("ب"), { 100, 100 }),
    row(QStringLiteral("سارة"), 1, std::nullopt, {}, 0, QString(), {}),
};

} // namespace

// Registers the enum so QTest::addColumn<Column> and QFETCH can carry it in the test data.
Q_DECLARE_METATYPE(ClassOverviewOrder::Column)

class TestClassOverviewOrder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a column, an order, a filter and the names expected in the arranged order.
    // Ties keep name order both up and down. With Lesson down, Omar and ALI Hassan both have 3,
    // and ALI Hassan still comes first. With Trend down, Omar's 30 to 40 (+10) ranks above أحمد's
    // 100 to 95.
    void arrangesTheRows_data()
    {
        QTest::addColumn<Column>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("names");
        // Splitting a list into names; a row that expects nobody passes QStringList(), because
        // splitting "" would give one empty name.
        const auto names
            = [](const char *list) { return QString::fromUtf8(list).split(QLatin1Char(',')); };
        const Qt::SortOrder up = Qt::AscendingOrder;
        const Qt::SortOrder down = Qt::DescendingOrder;
        QTest::newRow("names as the report's name box lists them, letter case aside")
            << Column::Name << up << QString() << names("أحمد,سارة,ALI Hassan,Omar");
        QTest::newRow("names down")
            << Column::Name << down << QString() << names("Omar,ALI Hassan,سارة,أحمد");
        QTest::newRow("lesson, alike by name")
            << Column::Lesson << down << QString() << names("أحمد,ALI Hassan,Omar,سارة");
        QTest::newRow("best scores by tests passed, then by their sum")
            << Column::BestScores << down << QString() << names("أحمد,ALI Hassan,Omar,سارة");
        QTest::newRow("no scores last, up too")
            << Column::BestScores << up << QString() << names("Omar,ALI Hassan,أحمد,سارة");
        QTest::newRow("speed, none last up")
            << Column::Speed << up << QString() << names("Omar,ALI Hassan,أحمد,سارة");
        QTest::newRow("speed, none last down")
            << Column::Speed << down << QString() << names("أحمد,ALI Hassan,Omar,سارة");
        QTest::newRow("accuracy") << Column::Accuracy << down << QString()
                                  << names("أحمد,ALI Hassan,Omar,سارة");
        QTest::newRow("trend by its change, one attempt is no trend")
            << Column::Trend << down << QString() << names("Omar,أحمد,سارة,ALI Hassan");
        QTest::newRow("this week, alike by name")
            << Column::ThisWeek << down << QString() << names("ALI Hassan,Omar,أحمد,سارة");
        QTest::newRow("weakest keys as text, none last")
            << Column::WeakestKeys << up << QString() << names("ALI Hassan,Omar,أحمد,سارة");
        QTest::newRow("filter, letter case aside")
            << Column::Name << up << QStringLiteral("ali") << names("ALI Hassan");
        QTest::newRow("filter, any part of the name, spaces around left out")
            << Column::Name << up << QStringLiteral("  m ") << names("Omar");
        QTest::newRow("filter, Arabic as it is")
            << Column::Name << up << QStringLiteral("حمد") << names("أحمد");
        QTest::newRow("filter, another hamza form is another letter")
            << Column::Name << up << QStringLiteral("احمد") << QStringList();
        // Speed down gives ALI Hassan at 60, then Omar at 40. The filter "a" matches both,
        // regardless of letter case, and leaves out the two Arabic names.
        QTest::newRow("filter keeps the order")
            << Column::Speed << down << QStringLiteral("a") << names("ALI Hassan,Omar");
    }
    void arrangesTheRows()
    {
        QFETCH(Column, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QString, filter);
        QFETCH(QStringList, names);
        QStringList arranged;
        // arrange returns places in Class rather than rows, so each place is mapped back to its
        // name here.
        for (const int place : ClassOverviewOrder::arrange(Class, column, order, filter))
            arranged << Class.at(place).name;
        QCOMPARE(arranged, names);
    }
};

QTEST_GUILESS_MAIN(TestClassOverviewOrder)
#include "tst_classovervieworder.moc"
