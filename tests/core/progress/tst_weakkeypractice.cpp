// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptstatistics.h"
#include "weakestkeys.h"
#include "weakkeypractice.h"

#include <QTest>

namespace {

const QStringList Words { QStringLiteral("كتب"), QStringLiteral("شمس"), QStringLiteral("بنت"),
    QStringLiteral("ضرب"), QStringLiteral("سكن"), QStringLiteral("يمن"), QStringLiteral("نسي"),
    QStringLiteral("تبن"), QStringLiteral("ضيف"), QStringLiteral("كمن") };

// How many of the words drawn into the lines hold c.
int wordsWith(const QStringList &lines, QChar c)
{
    int count = 0;
    for (const QString &line : lines) {
        for (const QString &word : line.split(QLatin1Char(' ')))
            count += word.contains(c) ? 1 : 0;
    }
    return count;
}

// Counts written as "expected typed times" triples separated by spaces, "_" for the space bar and
// "|" for Enter: "شس4" is ش asked for and س typed, four times.
AttemptStatistics counts(const QString &written)
{
    const auto character = [](QChar c) {
        return c == QLatin1Char('_') ? QChar(u' ') : c == QLatin1Char('|') ? QChar(13) : c;
    };
    AttemptStatistics keys;
    for (const QString &count : written.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        keys.add(character(count.at(0)), character(count.at(1)), count.mid(2).toInt());
    return keys;
}

} // namespace

// The weak-key practice: lines of lesson words drawn the more often the weaker their keys.
class TestWeakKeyPractice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void takesEachWordOfTheSentencesOnce()
    {
        QCOMPARE(WeakKeyPractice::distinctWords(
                     { QStringLiteral("كتب  شمس كتب"), QStringLiteral(" بنت شمس") }),
            (QStringList { QStringLiteral("كتب"), QStringLiteral("شمس"), QStringLiteral("بنت") }));
    }

    // Four lines of whole words from the list, each short enough for the word row, and the same
    // lines for the same seed.
    void makesFourLinesOfTheWordsForASeed()
    {
        const QStringList lines = WeakKeyPractice::lines(Words, AttemptStatistics(), 7);
        QCOMPARE(lines.size(), WeakKeyPractice::LineCount);
        for (const QString &line : lines) {
            QVERIFY(line.size() <= WeakKeyPractice::LongestLine);
            QVERIFY(line.size() > WeakKeyPractice::LongestLine - 4);
            QString previous;
            for (const QString &word : line.split(QLatin1Char(' '))) {
                QVERIFY2(Words.contains(word), qPrintable(word));
                QVERIFY(word != previous);
                previous = word;
            }
        }
        QCOMPARE(WeakKeyPractice::lines(Words, AttemptStatistics(), 7), lines);
        QVERIFY(WeakKeyPractice::lines(Words, AttemptStatistics(), 8) != lines);
    }

    void weighsAWordByTheWeaknessOfItsLetters()
    {
        AttemptStatistics keys;
        keys.countRight(QChar(u'ض'), 5);
        keys.countWrong(QChar(u'ض'), QChar(u'ص'), 5); // 5 of 11 counted: weakness 5/11
        keys.countRight(QChar(u'ك'), 9); // never wrong
        QCOMPARE(WeakKeyPractice::weakness(QChar(u'ض'), keys), 5.0 / 11);
        QCOMPARE(WeakKeyPractice::weakness(QChar(u'ك'), keys), 0.0);
        QCOMPARE(WeakKeyPractice::weight(QStringLiteral("كتب"), keys), 1.0);
        // A letter counts once however often the word holds it.
        QCOMPARE(WeakKeyPractice::weight(QStringLiteral("ضضب"), keys),
            1.0 + WeakKeyPractice::WeaknessWeight * 5 / 11);
    }

    // With ض weak, its two words of the ten fill far more of the lines than their share; the
    // seed is fixed, so the counts are too.
    void drawsTheWordsOfWeakKeysMoreOften()
    {
        AttemptStatistics keys;
        keys.countRight(QChar(u'ض'), 10);
        keys.countWrong(QChar(u'ض'), QChar(u'ص'), 10);
        for (const quint32 seed : { 1u, 2u, 3u }) {
            const QStringList even = WeakKeyPractice::lines(Words, AttemptStatistics(), seed);
            const QStringList weighted = WeakKeyPractice::lines(Words, keys, seed);
            const int words = int(weighted.join(QLatin1Char(' ')).split(QLatin1Char(' ')).size());
            QVERIFY2(wordsWith(weighted, QChar(u'ض')) * 2 > words,
                qPrintable(weighted.join(QLatin1Char('|'))));
            QVERIFY(wordsWith(weighted, QChar(u'ض')) > wordsWith(even, QChar(u'ض')));
        }
    }

    // The teacher's list of a trainee's weakest keys ranks them by the practice's own weakness.
    void namesTheWeakestKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("weakest");
        QTest::newRow("weakest first")
            << QStringLiteral("شش30 شس4 ةه1 مم9 مب1 كك10") << QStringLiteral("ةشم");
        QTest::newRow("one slip on a rare key is not the weakest")
            << QStringLiteral("بت1 تت3 تن5") << QStringLiteral("تب");
        QTest::newRow("three at most")
            << QStringLiteral("بت1 تن1 نت1 سش1 شس2") << QStringLiteral("شبت");
        QTest::newRow("the space bar counts, Enter and other characters do not")
            << QStringLiteral("__1 _ك2 |ن5 €b3 ||1") << QStringLiteral(" ");
        QTest::newRow("none when nothing went wrong") << QStringLiteral("شش30 __4") << QString();
    }
    void namesTheWeakestKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, weakest);
        QString named;
        for (const QChar key : WeakestKeys::of(counts(keys), 3))
            named += key;
        QCOMPARE(named, weakest);
    }

    void makesNothingWithoutWords()
    {
        QVERIFY(WeakKeyPractice::lines({}, AttemptStatistics(), 1).isEmpty());
        const QString tooLong(WeakKeyPractice::LongestLine + 1, QChar(u'ب'));
        QVERIFY(WeakKeyPractice::lines({ tooLong }, AttemptStatistics(), 1).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestWeakKeyPractice)
#include "tst_weakkeypractice.moc"
