// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisetext.h"
#include "wordrowlayout.h"

#include <QTest>

// Each private slot is one test case; a slot named with _data fills the rows that the slot without
// the suffix reads through QFETCH.
class TestExerciseText : public QObject
{
    Q_OBJECT
private:
    // Sets the sentences, picks one and loads it as the current line, so each case starts from a
    // freshly loaded line; index is 1-based, as the default of 1 and sentence(1) below show.
    static ExerciseText loaded(const QStringList &sentences, int index = 1)
    {
        ExerciseText text;
        text.setSentences(sentences);
        text.sentenceIndex = index;
        // loadLine must come after sentenceIndex is set, since it reads that sentence to fill
        // line, lineLength and the words.
        text.loadLine();
        return text;
    }

private Q_SLOTS:
    // Each row gives a line and the words expected after the placeholder kept at index 0.
    void splitsWordsAtSingleSpaces_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("no space: one word") << QStringLiteral("بست") << QStringList { "بست" };
        // The line splits at every single space, so the two spaces leave an empty text between
        // them as a word.
        QTest::newRow("double space: one empty word")
            << QStringLiteral("سش  سب") << QStringList { "سش", "", "سب" };
        // Four spaces in a row split into five parts, so three empty words lie between the two
        // marks: n spaces give n minus 1 empty words.
        QTest::newRow("run of four spaces: three empty words")
            << QStringLiteral("ٌ    ِ") << QStringList { "ٌ", "", "", "", "ِ" };
        QTest::newRow("leading space: empty first word")
            << QStringLiteral(" كت") << QStringList { "", "كت" };
        // Unlike a leading space, a trailing space adds no empty word at the end.
        QTest::newRow("trailing space: no word after it")
            << QStringLiteral("كت ") << QStringList { "كت" };
        // An empty line has no words, yet words() still holds its placeholder, so first() works
        // and wordCount is 0.
        QTest::newRow("empty line") << QString() << QStringList {};
    }

    void splitsWordsAtSingleSpaces()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        // words() is 1-based: index 0 is always an empty placeholder, so it is cut off with mid(1)
        // and is not counted in wordCount.
        const ExerciseText text = loaded({ line });
        QCOMPARE(text.words().mid(1), words);
        QCOMPARE(text.words().first(), QString());
        QCOMPARE(text.wordCount(), words.size());
    }

    void lessonOneSentenceThreeHasSixteenWordsTheFifthEmpty()
    {
        // The double space falls after the fourth word, so 4 words, one empty word and 11 words
        // after it make 16, with سب moved to index 6.
        const ExerciseText text
            = loaded({ QStringLiteral("شب يب شي سش  سب بس يس بش شب بي سش سب بس يس بست") });
        QCOMPARE(text.wordCount(), 16);
        QCOMPARE(text.words().at(5), QString());
        QCOMPARE(text.words().at(6), QStringLiteral("سب"));
    }

    void loadLineRestartsAtTheFirstLetterWithTheFirstWordRed()
    {
        ExerciseText text = loaded({ QStringLiteral("كت من"), QStringLiteral("شب") });
        // Advances the letter and word state on the first line, so the checks below show that
        // loadLine resets it.
        text.letterIndex = 4;
        text.colourNextWord();
        text.sentenceIndex = 2;
        text.loadLine();
        // The second sentence is two code units long, and the letter and word indexes go back to
        // 1.
        QCOMPARE(text.line, QStringLiteral("شب"));
        QCOMPARE(text.lineLength, 2);
        QCOMPARE(text.letterIndex, 1);
        QCOMPARE(text.wordIndex, 1);
    }

    // The look-ahead reads one and two letters past the next one; a shorter line must not show
    // letters of a longer one split before it.
    void readsEmptyPastTheEndOfAShorterLine()
    {
        ExerciseText text = loaded({ QStringLiteral("كمنت شسيب"), QStringLiteral("شب") });
        text.sentenceIndex = 2;
        text.loadLine();
        // letter() is 1-based: on the two-letter line, positions 1 and 2 hold its letters.
        QCOMPARE(text.letter(1), QStringLiteral("ش"));
        QCOMPARE(text.letter(2), QStringLiteral("ب"));
        // Position 0 and every position past lineLength read empty, including 3 and 4, where the
        // longer first line had letters.
        for (int position : { 0, 3, 4, 9, 150, 151, 1000 })
            QCOMPARE(text.letter(position), QString());

        // allLetters returns the whole letter store; after index 2, the last letter of the short
        // line, nothing from the nine-unit first line may remain.
        const auto letters = text.allLetters();
        QCOMPARE(letters[2], QStringLiteral("ب"));
        QVERIFY(std::all_of(letters.begin() + 3, letters.end(),
            [](const QString &letter) { return letter.isEmpty(); }));
    }

    // Characters are code units as stored: shadda stays before the vowel mark.
    void keepsDiacriticsInStoredOrder()
    {
        // The text is five QChar code units, two letters, shadda, fatha and a letter, so shadda
        // sits at 3 and fatha at 4, both counted as letters.
        const ExerciseText text = loaded({ QStringLiteral("ذك\u0651\u064Eر") });
        QCOMPARE(text.lineLength, 5);
        QCOMPARE(text.letter(3), QStringLiteral("\u0651"));
        QCOMPARE(text.letter(4), QStringLiteral("\u064E"));
    }

    void sentenceOutsideTheExerciseIsEmpty()
    {
        // Built without loaded(): setSentences alone leaves sentenceIndex at 0, outside the
        // 1-based range, so there is no current sentence.
        ExerciseText text;
        text.setSentences({ QStringLiteral("كت") });
        QCOMPARE(text.sentenceIndex, 0);
        QCOMPARE(text.currentSentence(), QString());
        // Index 2 lies past the only sentence, so it is empty as well.
        QCOMPARE(text.sentence(2), QString());
        QCOMPARE(text.sentence(1), QStringLiteral("كت"));
    }

    void placesWordsRightToLeftWithFiftyTwipGaps()
    {
        // Word 1 ends 50 twips left of the anchor; an empty word takes only its gap.
        const QVector<int> lefts = WordRowLayout::wordLefts(11280, { 300, 0, 450 });
        // Each left edge is the previous one minus the word's width minus 50: 11280 − 300 − 50 =
        // 10930, then 10930 − 0 − 50 = 10880, then 10880 − 450 − 50 = 10380.
        QCOMPARE(lefts, (QVector<int> { 11280 - 300 - 50, 10930 - 0 - 50, 10880 - 450 - 50 }));
        // No widths give no positions, whatever the anchor.
        QVERIFY(WordRowLayout::wordLefts(11400, {}).isEmpty());
    }

    void diacriticsLessonShowsLargerWords_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("pointSize");
        QTest::newRow("lesson 1") << 1 << 12;
        QTest::newRow("lesson 11") << 11 << 12;
        // Only lesson 12 gets 18 points; lessons 11 and 13 stay at 12, so it matches that one
        // lesson, not a range.
        QTest::newRow("lesson 12") << 12 << 18;
        QTest::newRow("lesson 13") << 13 << 12;
    }

    void diacriticsLessonShowsLargerWords()
    {
        QFETCH(int, lesson);
        QFETCH(int, pointSize);
        QCOMPARE(WordRowLayout::lessonPointSize(lesson), pointSize);
    }
};

QTEST_GUILESS_MAIN(TestExerciseText)
#include "tst_exercisetext.moc"
