// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptstatistics.h"
#include "confusiongroups.h"
#include "keyerrorrates.h"

#include <QTest>

using Count = AttemptStatistics::Count;
using Kind = ConfusionGroups::Kind;

namespace {

// Builds a count from the first character of each string, so both strings must be non-empty; the
// first is the character asked for, the second the one typed, as in countWrong below.
Count confusion(const QString &expected, const QString &typed, int count)
{
    return { expected.at(0), typed.at(0), count };
}

} // namespace

// Why a key was typed for another: a letter of the same family, a neighbouring key, or neither;
// and how often each key of the keyboard went wrong.
class TestConfusionGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // pair holds two letters; family is the family string as families() stores it, or empty when
    // none is found. The swapped row expects the same family, and a letter paired with itself
    // expects none even though ب belongs to a family.
    void findsTheFamilyOfBothLetters_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<QString>("family");
        QTest::newRow("ta marbuta and ha") << QStringLiteral("ةه") << QStringLiteral("ةه");
        QTest::newRow("either way round") << QStringLiteral("هة") << QStringLiteral("ةه");
        QTest::newRow("alef maqsura and ya") << QStringLiteral("ىي") << QStringLiteral("ىي");
        QTest::newRow("ya among the teeth") << QStringLiteral("يب") << QStringLiteral("بتثني");
        QTest::newRow("hamza seats") << QStringLiteral("ؤئ") << QStringLiteral("ءؤئ");
        QTest::newRow("alef forms") << QStringLiteral("إآ") << QStringLiteral("اأإآ");
        QTest::newRow("sin and shin") << QStringLiteral("سش") << QStringLiteral("سش");
        QTest::newRow("fa and qaf") << QStringLiteral("قف") << QStringLiteral("فق");
        QTest::newRow("different families") << QStringLiteral("سص") << QString();
        QTest::newRow("a letter and itself") << QStringLiteral("بب") << QString();
    }

    void findsTheFamilyOfBothLetters()
    {
        QFETCH(QString, pair);
        QFETCH(QString, family);
        // familyOf returns an index into families(), or a negative value for no family, which is
        // mapped to an empty string so that both cases compare alike.
        const int index = ConfusionGroups::familyOf(pair.at(0), pair.at(1));
        QCOMPARE(index < 0 ? QString() : ConfusionGroups::families().at(index), family);
    }

    void tellsNeighbouringKeys_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<bool>("neighbours");
        // Keys side by side in a row, keys in the rows above and below, and two characters on one
        // key all count as neighbours; the space bar counts as no one's neighbour.
        QTest::newRow("side by side: ش س") << QStringLiteral("شس") << true;
        QTest::newRow("the row above: ش ض") << QStringLiteral("شض") << true;
        QTest::newRow("the row below: ي ؤ") << QStringLiteral("يؤ") << true;
        QTest::newRow("one key: ا أ") << QStringLiteral("اأ") << true;
        QTest::newRow("far apart: ش ك") << QStringLiteral("شك") << false;
        QTest::newRow("two keys apart: ش ي") << QStringLiteral("شي") << false;
        QTest::newRow("the space bar is in no row") << QStringLiteral(" ب") << false;
    }

    void tellsNeighbouringKeys()
    {
        QFETCH(QString, pair);
        QFETCH(bool, neighbours);
        // Both orders are checked, so the relation must be symmetric.
        QCOMPARE(ConfusionGroups::neighbouringKeys(pair.at(0), pair.at(1)), neighbours);
        QCOMPARE(ConfusionGroups::neighbouringKeys(pair.at(1), pair.at(0)), neighbours);
    }

    void groupsTheBiggestFirstAndTheRestLast()
    {
        // Worked totals: ة→ه 2 plus ه→ة 1 make 3 for family ةه; ش→س 3 makes family سش although ش
        // and س are also neighbours; م→ن 4 is the only neighbour group; ك→ش 9 and د→ل 1 fit
        // neither and go to Other.
        const QVector<Count> confusions { confusion("ك", "ش", 9), // neither
            confusion("ة", "ه", 2), confusion("ش", "س", 3), // a family, of 3 with ه→ة
            confusion("ه", "ة", 1), confusion("م", "ن", 4), // neighbours
            confusion("د", "ل", 1) };
        const QVector<ConfusionGroups::Group> groups = ConfusionGroups::group(confusions);
        // Groups are ordered by total, largest first, with ties broken by the order of families();
        // Other comes last whatever its total, here 10.
        QCOMPARE(groups.size(), 4);
        QCOMPARE(groups.at(0).kind, Kind::NeighbouringKeys);
        QCOMPARE(groups.at(0).total, 4);
        QCOMPARE(groups.at(1).kind, Kind::Family);
        QCOMPARE(groups.at(1).letters, QStringLiteral("ةه"));
        QCOMPARE(groups.at(1).confusions,
            (QVector<Count> { confusion("ة", "ه", 2), confusion("ه", "ة", 1) }));
        // As many as ة ه, and after it in the families' order.
        QCOMPARE(groups.at(2).letters, QStringLiteral("سش"));
        QCOMPARE(groups.at(2).total, 3);
        // The most frequent of all, but of no group: last.
        QCOMPARE(groups.at(3).kind, Kind::Other);
        QCOMPARE(groups.at(3).confusions,
            (QVector<Count> { confusion("ك", "ش", 9), confusion("د", "ل", 1) }));
    }

    // A key's rate adds the counts of the characters on its picture; the space bar has its own.
    void ratesAddTheCharactersOfEachKey()
    {
        // Worked rates: index 13 adds ا and أ, giving tries 15 + 2 + 2 + 1 = 20 and errors 2 + 1 =
        // 3, so 3 / 20 = 0.15; the space bar's 9 right and 1 wrong give 1 / 10 = 0.1; Enter's
        // index holds the 4 right QChar(13) entries and no errors, so its rate is 0.0.
        AttemptStatistics keys;
        keys.countRight(QChar(u'ا'), 15);
        keys.countWrong(QChar(u'ا'), QChar(u'ل'), 2);
        keys.countRight(QChar(u'أ'), 2);
        keys.countWrong(QChar(u'أ'), QChar(u'ا'), 1);
        keys.countRight(QChar(u' '), 9);
        keys.countWrong(QChar(u' '), QChar(13), 1);
        keys.countRight(QChar(13), 4);
        keys.countWrong(QChar(u'q'), QChar(u'w'), 3); // on no key: left out

        const KeyErrorRates rates(keys);
        QCOMPARE(rates.key(13).tries, 20);
        QCOMPARE(rates.key(13).errors, 3);
        QCOMPARE(*rates.key(13).rate(), 0.15);
        QCOMPARE(rates.spaceBar().tries, 10);
        QCOMPARE(*rates.spaceBar().rate(), 0.1);
        QCOMPARE(*rates.key(KeyTable::EnterIndex).rate(), 0.0);
        // ل was typed, never asked for: its key has no rate.
        QVERIFY(!rates.key(33).rate());
        // Summed over every key index the tries come to 24, the 20 of index 13 and the 4 on Enter;
        // the space bar's 10 are kept apart and q→w lies on no key.
        int tries = 0;
        for (int index = 0; index < KeyTable::KeyCount; ++index)
            tries += rates.key(index).tries;
        QCOMPARE(tries, 24);
    }

    void statisticsAddUp()
    {
        AttemptStatistics first;
        first.countRight(QChar(u'ب'), 3);
        first.countWrong(QChar(u'ب'), QChar(u'ت'));
        AttemptStatistics second;
        second.countWrong(QChar(u'ب'), QChar(u'ت'), 2);
        second.countWrong(QChar(u'ب'), QChar(u'ن'));
        second.countRight(QChar(u'ك'));
        // add merges counts pair by pair: ب→ت becomes 1 + 2 = 3, so ب has 3 right and 1 + 2 + 1 =
        // 4 wrong, 7 tries; ت and ن were only typed, so expectedCharacters lists just ب and ك.
        first.add(second);
        QCOMPARE(first.right(QChar(u'ب')), 3);
        QCOMPARE(first.wrong(QChar(u'ب')), 4);
        QCOMPARE(first.tries(QChar(u'ب')), 7);
        QCOMPARE(first.expectedCharacters(), (QVector<QChar> { QChar(u'ب'), QChar(u'ك') }));
        QCOMPARE(first.confusions(),
            (QVector<Count> { confusion("ب", "ت", 3), confusion("ب", "ن", 1) }));
    }
};

// QTEST_GUILESS_MAIN starts a QCoreApplication, which is all these checks need.
QTEST_GUILESS_MAIN(TestConfusionGroups)
#include "tst_confusiongroups.moc"
