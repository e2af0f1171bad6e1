// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"
#include "dictationrecordings.h"
#include "keytable.h"
#include "passagecatalogue.h"
#include "typingexercise.h"

#include <QTest>

namespace {

// Checks the passage texts the dictation screen draws from: each selector, given as a number, its
// text or the word Exercise, yields a known line count. The lines keep their joiners, ellipsis,
// doubled spaces and marks. Across every text, only passage 2's three joiners and one ellipsis are
// characters no key types. A dictation-variant TypingExercise is then driven key by key through
// those texts, to check that it steps over such characters and lights the space bar where a line
// or gap begins with a space. The last cases check the recording path built from a speed name and
// a selector.
const QChar Joiner(0x200D);
// U+2026 is one character, not three full stops, so count(Ellipsis) below finds exactly one in
// passage 2's fourth line.
const QChar Ellipsis(0x2026);

// Types every character some key types, as a trainee would; fails at the first refused key.
bool typeWhatKeysType(TypingExercise &exercise, const QString &line)
{
    for (const QChar c : line) {
        // Characters no key types are never sent; the exercise must step over them by itself,
        // which the letterIndex checks below rely on.
        if (!KeyTable::typesCharacter(c))
            continue;
        CHECK_COMPARE(exercise.keystroke(c).outcome, KeystrokeResult::Outcome::Accepted);
    }
    return true;
}

} // namespace

class TestPassageCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textsHaveTheirLineCounts_data()
    {
        QTest::addColumn<QVariant>("selectedTest");
        QTest::addColumn<int>("lines");
        // One entry per passage, passage n at index n - 1; PassageCount must not go past these
        // eight entries.
        const int counts[] = { 5, 6, 5, 4, 6, 4, 4, 7 };
        for (int passage = 1; passage <= PassageCatalogue::PassageCount; ++passage)
            QTest::addRow("passage %d", passage) << QVariant(passage) << counts[passage - 1];
        QTest::newRow("exercise") << QVariant(QStringLiteral("Exercise")) << 30;
        QTest::newRow("passage given as text") << QVariant(QStringLiteral("8")) << 7;
        QTest::newRow("no such passage") << QVariant(9) << 0;
        // The word is matched case by case: lower-case "exercise" selects nothing and, like 9 or
        // an empty QVariant, gives an empty list, while the text "8" selects the same lines as the
        // number 8.
        QTest::newRow("exercise in another case") << QVariant(QStringLiteral("exercise")) << 0;
        QTest::newRow("nothing chosen") << QVariant() << 0;
    }

    void textsHaveTheirLineCounts()
    {
        QFETCH(QVariant, selectedTest);
        QFETCH(int, lines);
        QCOMPARE(PassageCatalogue::lines(selectedTest).size(), lines);
    }

    void testNamesAreThoseOfTheRecordings()
    {
        // The order is the passages' numbers, then Exercise, the same selector texts the recording
        // paths below end in, as in SExercise.wav.
        QCOMPARE(PassageCatalogue::testNames(),
            (QStringList { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                QStringLiteral("8"), QStringLiteral("Exercise") }));
    }

    // The characters that are easy to lose on the way: they are all part of the lines.
    void linesKeepEveryCharacter()
    {
        const QString secondPassageFourth = PassageCatalogue::Test2().at(3);
        // 79 QChars with the three joiners and the ellipsis counted, so dropping any of them
        // changes this size.
        QCOMPARE(secondPassageFourth.size(), 79);
        // The word is five QChars long, so afterWord is the index just past it; were the word
        // missing, indexOf gives -1, afterWord becomes 4 and the next comparison fails.
        const int afterWord = int(secondPassageFourth.indexOf(QStringLiteral("واحدة"))) + 5;
        QCOMPARE(secondPassageFourth.mid(afterWord, 4), QString(3, Joiner) + QLatin1Char('!'));
        QCOMPARE(secondPassageFourth.count(Ellipsis), 1);
        QVERIFY(secondPassageFourth.contains(QStringLiteral("تغني ") + Ellipsis));

        const QStringList exercise = PassageCatalogue::Exercise();
        // The exercise's second line begins with a space that must survive;
        // exerciseSecondLineStartsWithTheSpaceBar depends on it.
        QVERIFY(exercise.at(1).startsWith(QStringLiteral(" 2. لا يعرف")));
        // These rows, like the Test5 and Test8 checks, hold a doubled space between two words,
        // kept as written rather than collapsed.
        QVERIFY(exercise.at(17).contains(QStringLiteral("أمام  الأمة")));
        QVERIFY(exercise.at(20).contains(QStringLiteral("فرغ  الجلاء")));
        QVERIFY(exercise.at(28).contains(QStringLiteral("عدّك")));
        QVERIFY(PassageCatalogue::Test5().at(4).contains(QStringLiteral("أو  مشكلة")));
        QVERIFY(PassageCatalogue::Test8().at(4).contains(QStringLiteral("ويتم  نوره")));
        // Passage 6's first line ends with a Latin comma, which the keyboard check below then
        // finds on some key.
        QVERIFY(PassageCatalogue::Test6().at(0).endsWith(QLatin1Char(',')));
        QVERIFY(PassageCatalogue::Test1().at(0).contains(QStringLiteral("حكماً")));
    }

    // Only the joiners and the ellipsis of passage 2 are beyond the keyboard; everything else
    // in every text is typed by some key.
    void everyOtherCharacterIsOnTheKeyboard()
    {
        QString untyped;
        for (const QString &name : PassageCatalogue::testNames()) {
            for (const QString &line : PassageCatalogue::lines(name)) {
                for (const QChar c : line) {
                    // Characters are appended in text order, so the expected value below also
                    // fixes that the joiners come before the ellipsis.
                    if (!KeyTable::typesCharacter(c))
                        untyped += c;
                }
            }
        }
        QCOMPARE(untyped, QString(3, Joiner) + Ellipsis);
    }

    // Passage 2 could never be finished if its fourth line waited for keys that do not exist.
    void secondPassageCompletesStepping()
    {
        // sentenceIndex and letterIndex are one-based: sentenceIndex is line + 1, and letterAt(1)
        // is a line's first character.
        TypingExercise exercise(TypingVariant::dictation());
        const QStringList lines = PassageCatalogue::Test2();
        exercise.start(lines);
        int typedKeys = 0;
        for (int line = 0; line < lines.size(); ++line) {
            QCOMPARE(exercise.text().sentenceIndex, line + 1);
            const QString &text = lines.at(line);
            if (line == 3) {
                // Up to the word before the joiners, then its last letter steps over them.
                const int before = int(text.indexOf(Joiner));
                QVERIFY(typeWhatKeysType(exercise, text.left(before)));
                // One-based position of '!': if the joiners sit at indexes 30, 31 and 32, '!' is
                // at 33 and letterIndex is 34, so all three joiners were taken over once the
                // letter before them was typed.
                QCOMPARE(exercise.text().letterIndex, before + 4);
                QCOMPARE(exercise.guidance().nextLetterCaption, QStringLiteral("!"));
                QVERIFY(typeWhatKeysType(exercise, text.mid(before)));
            } else {
                QVERIFY(typeWhatKeysType(exercise, text));
            }
            // typedText holds the whole line, joiners and ellipsis included, though only keyed
            // characters were sent.
            QCOMPARE(exercise.guidance().typedText, text);
            for (const QChar c : text)
                typedKeys += KeyTable::typesCharacter(c);
            const KeystrokeResult enter = exercise.keystroke(QChar(TypingExercise::Enter));
            QCOMPARE(enter.outcome, KeystrokeResult::Outcome::LineCompleted);
            // Every Enter completes a line; only the sixth and last also finishes the exercise.
            QCOMPARE(enter.exerciseFinished, line == lines.size() - 1);
        }
        QCOMPARE(exercise.guidance().errors, 0);
        QCOMPARE(exercise.guidance().completedLines, 6);
        // The four characters taken over were not typed letters.
        QCOMPARE(exercise.guidance().typedLetterCount, typedKeys);
    }

    void ellipsisIsSteppedOverToTheSpaceAfterIt()
    {
        TypingExercise exercise(TypingVariant::dictation());
        const QString line = PassageCatalogue::Test2().at(3);
        exercise.start({ line });
        const int ellipsis = int(line.indexOf(Ellipsis));
        QVERIFY(typeWhatKeysType(exercise, line.left(ellipsis)));
        // ellipsis + 2 is the one-based position of the character after the ellipsis: the space,
        // so the ellipsis itself was taken over.
        QCOMPARE(exercise.text().letterIndex, ellipsis + 2);
        QCOMPARE(exercise.guidance().nextLetterCaption, QStringLiteral("مسطرة المسافة"));
        QVERIFY(exercise.guidance().keyboard.spaceBar);
    }

    // The exercise's second line starts with a space: the space bar comes first.
    void exerciseSecondLineStartsWithTheSpaceBar()
    {
        TypingExercise exercise(TypingVariant::dictation());
        exercise.start(PassageCatalogue::Exercise());
        QVERIFY(typeWhatKeysType(exercise, PassageCatalogue::Exercise().at(0)));
        QVERIFY(exercise.keystroke(QChar(TypingExercise::Enter)).newLine);
        QCOMPARE(exercise.text().letterAt(1), QLatin1Char(' '));
        // The refresh lights the new line's first key once the clock shows time.
        exercise.clockTick();
        exercise.refreshTick();
        QVERIFY(exercise.guidance().keyboard.spaceBar);
        QCOMPARE(exercise.guidance().nextLetterCaption, QStringLiteral("مسطرة المسافة"));
        // The digit after the space is refused while the space is due, so order is kept from the
        // line's first key.
        QCOMPARE(exercise.keystroke(QChar(u'2')).outcome, KeystrokeResult::Outcome::Refused);
        QCOMPARE(exercise.keystroke(QChar(u' ')).outcome, KeystrokeResult::Outcome::Accepted);
    }

    void recordingPathsFollowTheSpeed_data()
    {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QVariant>("selectedTest");
        QTest::addColumn<QString>("path");
        // Each path is a speed folder, then S, M or F, the selector's text and .wav: slow and 1
        // give S1.wav in the slow folder.
        QTest::newRow("slow") << QStringLiteral("slow") << QVariant(1)
                              << QStringLiteral("بطيء/S1.wav");
        QTest::newRow("normal") << QStringLiteral("normal") << QVariant(3)
                                << QStringLiteral("وسط/M3.wav");
        QTest::newRow("fast") << QStringLiteral("fast") << QVariant(8)
                              << QStringLiteral("سريع1/F8.wav");
        QTest::newRow("exercise, slow")
            << QStringLiteral("slow") << QVariant(QStringLiteral("Exercise"))
            << QStringLiteral("بطيء/SExercise.wav");
        QTest::newRow("exercise, fast")
            << QStringLiteral("fast") << QVariant(QStringLiteral("Exercise"))
            << QStringLiteral("سريع1/FExercise.wav");
        QTest::newRow("no speed chosen") << QString() << QVariant(2) << QString();
        // Speed names are matched case by case: "Slow" and an empty speed both give an empty path.
        QTest::newRow("another value") << QStringLiteral("Slow") << QVariant(2) << QString();
    }

    void recordingPathsFollowTheSpeed()
    {
        QFETCH(QString, speed);
        QFETCH(QVariant, selectedTest);
        QFETCH(QString, path);
        QCOMPARE(DictationRecordings::relativePath(speed, selectedTest), path);
    }
};

QTEST_GUILESS_MAIN(TestPassageCatalogue)
#include "tst_passagecatalogue.moc"
