// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyhighlighter.h"
#include "keytable.h"
#include "lessoncatalogue.h"

#include <QTest>

class TestLessonCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The lengths count every space of a run and every diacritic mark; a trimmed, collapsed or
    // normalized sentence comes out shorter.
    void everySentenceHasItsLength_data()
    {
        // Lengths are in UTF-16 units per sentence. Lessons 1 to 11 have eight sentences and
        // lessons 12 to 14 have five. Lesson 1 totals 69+62+46+56+48+51+54+71 = 457 characters.
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QVector<int>>("lengths");
        QTest::newRow("lesson 1") << 1 << QVector<int> { 69, 62, 46, 56, 48, 51, 54, 71 };
        QTest::newRow("lesson 2") << 2 << QVector<int> { 79, 71, 53, 44, 43, 83, 55, 38 };
        QTest::newRow("lesson 3") << 3 << QVector<int> { 54, 48, 44, 33, 63, 39, 36, 73 };
        QTest::newRow("lesson 4") << 4 << QVector<int> { 55, 56, 49, 47, 72, 69, 76, 49 };
        QTest::newRow("lesson 5") << 5 << QVector<int> { 69, 59, 80, 45, 38, 70, 76, 72 };
        QTest::newRow("lesson 6") << 6 << QVector<int> { 59, 31, 43, 26, 61, 53, 62, 44 };
        QTest::newRow("lesson 7") << 7 << QVector<int> { 39, 63, 43, 68, 46, 60, 57, 77 };
        QTest::newRow("lesson 8") << 8 << QVector<int> { 51, 32, 41, 48, 40, 41, 58, 63 };
        QTest::newRow("lesson 9") << 9 << QVector<int> { 48, 53, 35, 47, 47, 71, 51, 57 };
        QTest::newRow("lesson 10") << 10 << QVector<int> { 77, 27, 62, 70, 50, 93, 58, 73 };
        QTest::newRow("lesson 11") << 11 << QVector<int> { 26, 22, 25, 30, 38, 37, 33, 42 };
        QTest::newRow("lesson 12") << 12 << QVector<int> { 71, 69, 35, 47, 66 };
        QTest::newRow("lesson 13") << 13 << QVector<int> { 45, 37, 56, 47, 49 };
        QTest::newRow("lesson 14") << 14 << QVector<int> { 23, 48, 35, 55, 63 };
    }

    void everySentenceHasItsLength()
    {
        QFETCH(int, lesson);
        QFETCH(QVector<int>, lengths);
        const QStringList sentences = LessonCatalogue::sentences(lesson);
        // The counts are compared first. QCOMPARE returns on failure, so the loop never indexes
        // past the end of either list.
        QCOMPARE(sentences.size(), lengths.size());
        for (int i = 0; i < sentences.size(); ++i) {
            QCOMPARE(sentences.at(i).size(), lengths.at(i));
            // Nothing to type before the first or after the last visible character.
            QVERIFY(!sentences.at(i).startsWith(QLatin1Char(' ')));
            QVERIFY(!sentences.at(i).endsWith(QLatin1Char(' ')));
        }
    }

    void noLessonOutsideOneToFourteen()
    {
        // Lesson numbers are 1 to 14. Both neighbours of that range give no sentences.
        QVERIFY(LessonCatalogue::sentences(0).isEmpty());
        QVERIFY(LessonCatalogue::sentences(15).isEmpty());
    }

    // The trainee types the shadda before the vowel mark; normalization would swap them.
    void shaddaComesBeforeTheVowelMark()
    {
        // U+0651 is the shadda, and U+064E and U+064F are the fatha and damma. Lesson 12's first
        // sentence ends with shadda-fatha, shadda-damma and a bare shadda, and its sentences 2 to
        // 4 never have a fatha before a shadda.
        QVERIFY(LessonCatalogue::sentences(10).at(5).contains(QStringLiteral("ذك\u0651\u064Eر")));
        QVERIFY(LessonCatalogue::sentences(12).at(0).endsWith(
            QStringLiteral("\u0651\u064E \u0651\u064F \u0651")));
        for (int sentence : { 2, 3, 4 })
            QVERIFY(!LessonCatalogue::sentences(12).at(sentence).contains(
                QStringLiteral("\u064E\u0651")));
    }

    void spaceRunsAreKept()
    {
        // QString::count counts overlapping occurrences, so a run of n spaces adds n - 1. Three
        // may mean three double spaces or, for example, one run of four.
        QCOMPARE(LessonCatalogue::sentences(9).at(4).count(QStringLiteral("  ")), 3);
        QVERIFY(LessonCatalogue::sentences(12).at(0).contains(QStringLiteral("    ")));
        QVERIFY(LessonCatalogue::sentences(13).at(0).contains(QStringLiteral("   ")));
        // Lesson 11's second sentence keeps its underscore, which must not become a hyphen.
        QVERIFY(LessonCatalogue::sentences(11).at(1).contains(QLatin1Char('_')));
        QVERIFY(!LessonCatalogue::sentences(11).at(1).contains(QLatin1Char('-')));
    }

    // Every character of every lesson lights a key that really types it: the key (with its
    // Shift if one is lit) types the character, or the lam-alef pair it starts.
    void everyCharacterIsGuidedToAKeyThatTypesIt()
    {
        for (int lesson = 1; lesson <= LessonCatalogue::LessonCount; ++lesson) {
            for (const QString &sentence : LessonCatalogue::sentences(lesson)) {
                for (int i = 0; i < sentence.size(); ++i) {
                    const QString c = sentence.mid(i, 1);
                    const QString following = sentence.mid(i + 1, 1);
                    // The following character is passed so a lam can light the key for the
                    // lam-alef pair. mid() past the end gives an empty string for the last
                    // character.
                    const KeyLighting lighting
                        = KeyHighlighter::lightLetter(c.at(0).unicode(), c, following);
                    // A space only has to light the space bar. The key-count and typed-text checks
                    // below do not apply to it.
                    if (c == QLatin1String(" ")) {
                        QVERIFY(lighting.spaceBar);
                        continue;
                    }
                    const QVector<int> lit = lighting.keyIndexes();
                    const QString where = QStringLiteral("lesson %1, %2 at %3: %4")
                                              .arg(lesson)
                                              .arg(sentence)
                                              .arg(i + 1)
                                              .arg(c);
                    QVERIFY2(!lit.isEmpty(), qPrintable(where));
                    const bool shift = lighting.keys.test(KeyTable::LeftShiftIndex)
                        || lighting.keys.test(KeyTable::RightShiftIndex);
                    // With Shift lit, exactly two keys are lit (Shift and the character key).
                    // Without it, exactly one.
                    QCOMPARE(lit.size(), shift ? 2 : 1);
                    const auto key = std::find_if(lit.cbegin(), lit.cend(),
                        [](int index) { return KeyTable::key(index).isCharacterKey(); });
                    QVERIFY2(key != lit.cend(), qPrintable(where));
                    // The lit character key, with or without Shift, must type either the character
                    // itself or the character and the next one together, which covers a single key
                    // typing the lam-alef pair.
                    const QString typed = KeyTable::typedText(KeyTable::key(*key), shift);
                    QVERIFY2(typed == c || typed == c + following, qPrintable(where));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestLessonCatalogue)
#include "tst_lessoncatalogue.moc"
