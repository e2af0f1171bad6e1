// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamewordlists.h"

#include <QSet>
#include <QTest>
#include <map>

// The six lists are typed in from a printed table: these checks compare them with figures taken
// from that table independently of its cells, so a slip in transcription shows.
class TestGameWordLists : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a level, its number of distinct entries and a histogram of entry lengths as
    // "length:count" in ascending length. Every histogram sums to 81; for level 6, 1+27+17+25+9+2
    // = 81. The size check therefore passes only when WordCount is 81.
    void eachListHasItsSizeAndShape_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("distinct");
        // Entries by their length in characters.
        QTest::addColumn<QString>("lengths");
        // 81 one-character entries but only 57 distinct. The 24 repeats are the entries at indexes
        // 57 to 80.
        QTest::newRow("1") << 1 << 57 << "1:81";
        QTest::newRow("2") << 2 << 77 << "2:81";
        QTest::newRow("3") << 3 << 81 << "3:79 4:2";
        QTest::newRow("4") << 4 << 78 << "4:79 5:2";
        QTest::newRow("5") << 5 << 81 << "5:76 6:5";
        QTest::newRow("6") << 6 << 81 << "4:1 5:27 6:17 7:25 8:9 9:2";
    }

    // Compares the size, the distinct count and the length histogram. std::map iterates its keys
    // in ascending order, which gives the string the same order as the rows.
    void eachListHasItsSizeAndShape()
    {
        QFETCH(int, level);
        QFETCH(int, distinct);
        QFETCH(QString, lengths);
        const QStringList words = GameWordLists::wordList(level);
        QCOMPARE(words.size(), GameWordLists::WordCount);
        QCOMPARE(QSet<QString>(words.cbegin(), words.cend()).size(), distinct);
        std::map<int, int> byLength;
        for (const QString &word : words) {
            QVERIFY2(!word.isEmpty(), "no entry is empty");
            QVERIFY2(!word.contains(QLatin1Char(' ')), qPrintable(word));
            // size() counts UTF-16 code units, and each Arabic letter, digit and mark here is one
            // unit.
            ++byLength[int(word.size())];
        }
        QStringList counted;
        for (const auto &[length, count] : byLength)
            counted << QStringLiteral("%1:%2").arg(length).arg(count);
        QCOMPARE(counted.join(QLatin1Char(' ')), lengths);
    }

    // Fixed points that catch an entry shifted or swapped in transcription. In level 1, the
    // alphabet fills indexes 0 to 27, and the digits run from 1 at index 36 to 0 at index 45.
    void entriesStandAtTheirIndexes_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("word");
        QTest::newRow("1: alif first") << 1 << 0 << "ا";
        QTest::newRow("1: ya last of the alphabet") << 1 << 27 << "ي";
        QTest::newRow("1: digit 1") << 1 << 36 << "1";
        QTest::newRow("1: digit 0") << 1 << 45 << "0";
        QTest::newRow("1: question mark") << 1 << 55 << "؟";
        QTest::newRow("1: comma") << 1 << 56 << "،";
        QTest::newRow("1: last") << 1 << 80 << "ؤ";
        QTest::newRow("2: with a digit") << 2 << 5 << "7ر";
        QTest::newRow("2: two digits") << 2 << 15 << "76";
        QTest::newRow("2: last") << 2 << 80 << "شس";
        QTest::newRow("3: four letters") << 3 << 57 << "نبتة";
        QTest::newRow("3: last") << 3 << 80 << "بسط";
        QTest::newRow("4: five letters") << 4 << 35 << "المات";
        QTest::newRow("5: six letters") << 5 << 9 << "استساخ";
        QTest::newRow("6: first") << 6 << 0 << "اصطحب";
        // Two words typed together, consistent with the rule that no entry contains a space.
        QTest::newRow("6: without a space") << 6 << 8 << "كرةالقدم";
        QTest::newRow("6: nine letters") << 6 << 75 << "كليمونتين";
        QTest::newRow("6: last") << 6 << 80 << "المدرسة";
    }

    void entriesStandAtTheirIndexes()
    {
        QFETCH(int, level);
        QFETCH(int, index);
        QFETCH(QString, word);
        QCOMPARE(GameWordLists::wordList(level).at(index), word);
    }

    // Letters 57 to 80 of the first list repeat letters of its first 36 entries.
    void theFirstListRepeatsLettersAtItsEnd()
    {
        const QStringList words = GameWordLists::Levels1();
        const QStringList first = words.mid(0, 36);
        // Indexes 57 to 80 are 24 entries, exactly the 81 - 57 repeats. With 57 distinct entries,
        // this also forces indexes 0 to 56 to be all different.
        for (int index = 57; index <= 80; ++index)
            QVERIFY2(first.contains(words.at(index)), qPrintable(QString::number(index)));
    }

    // Keys are "levels1" to "levels6" and round-trip exactly. A wrong case, a missing number or a
    // level outside 1 to 6 gives 0, and wordList returns an empty list for those levels.
    void levelKeysNameTheLists()
    {
        for (int level = 1; level <= GameWordLists::LevelCount; ++level) {
            QCOMPARE(GameWordLists::levelKey(level), QStringLiteral("levels%1").arg(level));
            QCOMPARE(GameWordLists::levelOfKey(GameWordLists::levelKey(level)), level);
        }
        QCOMPARE(GameWordLists::Levels6(), GameWordLists::wordList(6));
        for (const QString &other : { QString(), QStringLiteral("levels7"),
                 QStringLiteral("Levels1"), QStringLiteral("levels0"), QStringLiteral("levels") })
            QCOMPARE(GameWordLists::levelOfKey(other), 0);
        QVERIFY(GameWordLists::wordList(0).isEmpty());
        QVERIFY(GameWordLists::wordList(7).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGameWordLists)
#include "tst_gamewordlists.moc"
