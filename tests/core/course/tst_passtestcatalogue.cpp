// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessoncatalogue.h"
#include "passtestcatalogue.h"

#include <QTest>

class TestPassTestCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void takesTheLessonsOwnSentences_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QString>("routine");
        // Sentence numbers are one-based positions in LessonCatalogue::sentences(lesson).
        QTest::addColumn<QVector<int>>("sentences");

        QTest::newRow("lesson 1") << 1 << "Test1" << QVector<int> { 1, 3, 5, 8 };
        QTest::newRow("lesson 2") << 2 << "Test2" << QVector<int> { 5, 6, 7, 8 };
        QTest::newRow("lesson 3") << 3 << "Test3" << QVector<int> { 3, 4, 5, 6 };
        QTest::newRow("lesson 5") << 5 << "Test5" << QVector<int> { 4, 5, 6, 7 };
        QTest::newRow("lesson 9") << 9 << "Test9" << QVector<int> { 6, 7, 8 };
        QTest::newRow("lesson 11") << 11 << "Test11" << QVector<int> { 3, 4, 5, 6 };
        // Lesson 12 takes routine Test14 and lesson 14 takes Test12, so routine names do not
        // follow lesson numbers.
        QTest::newRow("diacritics") << 12 << "Test14" << QVector<int> { 3, 4, 5 };
        QTest::newRow("lesson 13") << 13 << "Test13" << QVector<int> { 2, 3, 4 };
        QTest::newRow("digits and signs") << 14 << "Test12" << QVector<int> { 2, 3, 4, 5 };
    }

    void takesTheLessonsOwnSentences()
    {
        QFETCH(int, lesson);
        QFETCH(QVector<int>, sentences);
        QTEST(PassTestCatalogue::routineName(lesson), "routine");
        const QStringList lessonSentences = LessonCatalogue::sentences(lesson);
        QStringList expected;
        // sentence - 1 turns each one-based number into a list index.
        for (int sentence : sentences)
            expected << lessonSentences.at(sentence - 1);
        // The test's lines must be exactly those sentences, in the listed order, with the lesson's
        // other sentences left out.
        QCOMPARE(PassTestCatalogue::lines(lesson), expected);
    }

    void linesAreTypedExactly_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");

        // Two spaces after the fourth word stay in the line, so typing it exactly needs both.
        QTest::newRow("two spaces in lesson 1")
            << 1 << 2 << QStringLiteral("شب يب شي سش  سب بس يس بش شب بي سش سب بس يس بست");
        QTest::newRow("diacritics") << 12 << 1 << QStringLiteral("لَا تُكَلَّفُ نَفْسٌ إلّا وُسْعَهَا");
        QTest::newRow("diacritics and brackets") << 12 << 3
                                                 << QStringLiteral("(حَتَّى يَخُوضُوا فِي حديثٍ "
                                                                   "غيرِه)، (فَقَدْ ضَلَّ ضَلالاً بعيداً).");
        QTest::newRow("digits and signs")
            << 14 << 1 << QStringLiteral("(6453) % (879) $ (3 * 4 = 12) (12 $ _ 4 $ = 8 $)");
        QTest::newRow("punctuation")
            << 13 << 3 << QStringLiteral("سئل بعض الحكماء: ما هو بيت الداء ؟ قال: المعدة!");
    }

    void linesAreTypedExactly()
    {
        QFETCH(int, lesson);
        QFETCH(int, line);
        // line is one-based here, as in the rows above.
        QTEST(PassTestCatalogue::lines(lesson).at(line - 1), "text");
    }

    void noTestOutsideTheLessons()
    {
        // Lessons 0 and 15 lie just outside the rows' 1 to 14; both give an empty line list, and
        // 15 also an empty routine name.
        QVERIFY(PassTestCatalogue::lines(0).isEmpty());
        QVERIFY(PassTestCatalogue::lines(15).isEmpty());
        QVERIFY(PassTestCatalogue::routineName(15).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPassTestCatalogue)
#include "tst_passtestcatalogue.moc"
