// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"
#include "fallingwordsgame.h"
#include "fallingwordsrun.h"

#include <QQueue>
#include <QTest>

namespace {

using Game = FallingWordsGame;

// Eighty-one distinct words, "w0" to "w80", so a caption tells which index was drawn.
QStringList numberedWords()
{
    QStringList words;
    for (int index = 0; index < 81; ++index)
        words << QStringLiteral("w%1").arg(index);
    return words;
}

// Draws that make the game pick a slot (of the eight outcomes folded onto four) or an index.
double slotDraw(int slot)
{
    return (slot + 0.5) / 8;
}

double indexDraw(int index)
{
    return (index + 0.5) / 81;
}

// A run whose random draws the test lays out in advance. A draw the test did not expect shows
// as a failure instead of some arbitrary number.
class ScriptedRun
{
public:
    ScriptedRun()
        : run([this] {
            if (draws.isEmpty()) {
                ++unexpectedDraws;
                return 0.0;
            }
            return draws.dequeue();
        })
    {
    }

    QQueue<double> draws;
    int unexpectedDraws = 0;
    FallingWordsRun run;
};

void type(Game &game, const QString &text)
{
    for (const QChar c : text)
        game.type(c);
}

// Ticks the drop timer until the next drop, which goes into slot with the word of index;
// returns whether it dropped there after exactly the expected number of ticks.
bool dropAfter(Game &game, ScriptedRun &script, int ticks, int slot, int index)
{
    script.draws << slotDraw(slot) << indexDraw(index);
    for (int tick = 1; tick < ticks; ++tick)
        CHECK_COMPARE(game.dropTick().slot, -1);
    CHECK_COMPARE(game.dropTick().slot, slot);
    CHECK_VERIFY(game.slot(slot).showing);
    CHECK_COMPARE(game.slot(slot).top, Game::RestingTop);
    CHECK_COMPARE(game.slot(slot).caption, QStringLiteral("w%1").arg(index));
    CHECK_COMPARE(script.run.dropCounter, index);
    CHECK_VERIFY(script.draws.isEmpty());
    return true;
}

// Drops word index 0 (so the next drop is four ticks away) into slot 0 and catches it.
bool dropAndCatch(Game &game, ScriptedRun &script)
{
    CHECK_VERIFY(dropAfter(game, script, 4, 0, 0));
    game.type(QLatin1Char('w'));
    game.type(QLatin1Char('0'));
    CHECK_COMPARE(game.type(QLatin1Char(' ')).caught, 1);
    return true;
}

// Ticks the fall timer until the word in slot is lost; returns the number of ticks it took, or
// -1 when it never was.
int ticksUntilLost(Game &game, int slot)
{
    for (int tick = 1; tick <= 10000; ++tick) {
        const Game::Fall fall = game.fallTick();
        if (fall.lost)
            return fall.slot == slot ? tick : -1;
    }
    return -1;
}

} // namespace

class TestFallingWordsGame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aGameStartsAtTheFirstStage()
    {
        ScriptedRun script;
        const Game game(numberedWords(), script.run);
        QCOMPARE(game.level(), 1);
        QCOMPARE(game.correct(), 0);
        QCOMPARE(game.wrong(), 10);
        QCOMPARE(game.fallInterval(), 50);
        QCOMPARE(game.dropInterval(), 1000);
        for (int slot = 0; slot < Game::SlotCount; ++slot) {
            QVERIFY(!game.slot(slot).showing);
            QCOMPARE(game.slot(slot).top, Game::RestingTop);
        }
    }

    void theFirstWordDropsOnTheFourthTick()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 2, 37));
        QCOMPARE(script.unexpectedDraws, 0);
    }

    // The counter becomes the dropped word's index, so the next drop is 4 - index mod 4 ticks on.
    void theNextDropFollowsTheDroppedIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("ticks");
        QTest::newRow("index 0") << 0 << 4;
        QTest::newRow("index 5") << 5 << 3;
        QTest::newRow("index 6") << 6 << 2;
        QTest::newRow("index 7") << 7 << 1;
        QTest::newRow("index 80") << 80 << 4;
    }

    void theNextDropFollowsTheDroppedIndex()
    {
        QFETCH(int, index);
        QFETCH(int, ticks);
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, index));
        QVERIFY(dropAfter(game, script, ticks, 1, 3));
    }

    void theDropCounterCarriesOverToTheNextGame()
    {
        ScriptedRun script;
        {
            Game first(numberedWords(), script.run);
            QVERIFY(dropAfter(first, script, 4, 0, 6));
        }
        Game second(numberedWords(), script.run);
        QVERIFY(dropAfter(second, script, 2, 3, 1));
    }

    void aBusySlotIsDrawnAgainAndAFullRowDropsNothing()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 0));
        // Slot 0 is busy: drawn as 0 and as 4 (the same slot), then 1 is taken.
        script.draws << slotDraw(0) << slotDraw(4);
        QVERIFY(dropAfter(game, script, 4, 1, 0));
        QVERIFY(dropAfter(game, script, 4, 2, 0));
        QVERIFY(dropAfter(game, script, 4, 3, 0));

        // One draw, then the tick gives up: all four slots show a word.
        script.draws << slotDraw(2);
        for (int tick = 1; tick <= 4; ++tick)
            QCOMPARE(game.dropTick().slot, -1);
        QVERIFY(script.draws.isEmpty());
        QCOMPARE(script.run.dropCounter, 4);
        QCOMPARE(script.unexpectedDraws, 0);
    }

    void theFallTimerHandlesTheSlotsInTurn()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 0));
        QVERIFY(dropAfter(game, script, 4, 3, 0));
        const QList<int> order { 1, 2, 3, 0, 1, 2, 3, 0 };
        for (int expected : order) {
            const Game::Fall fall = game.fallTick();
            QCOMPARE(fall.slot, expected);
            QCOMPARE(fall.moved, expected == 0 || expected == 3);
        }
        // Each showing word moved once per four ticks.
        QCOMPARE(game.slot(0).top, Game::RestingTop + 200);
        QCOMPARE(game.slot(3).top, Game::RestingTop + 200);
        QCOMPARE(game.slot(1).top, Game::RestingTop);
    }

    void aWordIsLostAtItsFiftyFourthMove()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 0));
        // Slot 0 is handled on every fourth tick: its 53rd move leaves the word at 7340, whose
        // bottom (7775) is still above the line.
        for (int tick = 1; tick <= 212; ++tick)
            QVERIFY(!game.fallTick().lost);
        QCOMPARE(game.slot(0).top, 7340);
        QVERIFY(game.slot(0).showing);
        QCOMPARE(ticksUntilLost(game, 0), 4);
        QVERIFY(!game.slot(0).showing);
        QCOMPARE(game.slot(0).top, Game::RestingTop);
        QCOMPARE(game.wrong(), 9);
        QVERIFY(!game.isOver());
    }

    void theTenthLossEndsTheGameOnce()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        int overs = 0;
        for (int loss = 1; loss <= 10; ++loss) {
            QVERIFY(dropAfter(game, script, 4, 1, 0));
            for (int tick = 0; tick < 300 && game.slot(1).showing; ++tick)
                overs += game.fallTick().gameOver;
            QCOMPARE(game.wrong(), 10 - loss);
        }
        QCOMPARE(overs, 1);
        QVERIFY(game.isOver());
        QCOMPARE(
            game.gameOverMessage(), QStringLiteral("لقد انتهت المسابقة وحصلت على 0 إجابة صحيحة"));

        // Nothing moves or drops any more, whichever timer fires.
        for (int tick = 0; tick < 20; ++tick) {
            QCOMPARE(game.dropTick().slot, -1);
            const Game::Fall fall = game.fallTick();
            QVERIFY(!fall.gameOver && !fall.moved);
        }
        QCOMPARE(game.wrong(), 0);
        QCOMPARE(script.unexpectedDraws, 0);
    }

    void theMessageCountsTheCatches()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        for (int i = 0; i < 3; ++i)
            QVERIFY(dropAndCatch(game, script));
        QCOMPARE(
            game.gameOverMessage(), QStringLiteral("لقد انتهت المسابقة وحصلت على 3 إجابة صحيحة"));
    }

    // Each row of the stage table applies once, when the count of catches reaches it.
    void catchesMoveTheGameThroughTheStages_data()
    {
        QTest::addColumn<int>("catches");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("fall");
        QTest::addColumn<int>("drop");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("stageReached");
        QTest::newRow("29") << 29 << 1 << 50 << 1000 << 10 << false;
        QTest::newRow("30") << 30 << 2 << 40 << 1000 << 11 << true;
        QTest::newRow("31") << 31 << 2 << 40 << 1000 << 11 << false;
        QTest::newRow("60") << 60 << 3 << 30 << 1000 << 12 << true;
        QTest::newRow("100") << 100 << 4 << 20 << 1000 << 13 << true;
        QTest::newRow("140") << 140 << 5 << 10 << 1000 << 14 << true;
        QTest::newRow("160") << 160 << 6 << 10 << 500 << 16 << true;
        QTest::newRow("180") << 180 << 7 << 10 << 200 << 18 << true;
        QTest::newRow("199") << 199 << 7 << 10 << 200 << 18 << false;
        QTest::newRow("200") << 200 << 8 << 1 << 100 << 21 << true;
        QTest::newRow("230") << 230 << 8 << 1 << 100 << 21 << false;
    }

    void catchesMoveTheGameThroughTheStages()
    {
        QFETCH(int, catches);
        QFETCH(int, level);
        QFETCH(int, fall);
        QFETCH(int, drop);
        QFETCH(int, wrong);
        QFETCH(bool, stageReached);
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        for (int i = 1; i < catches; ++i)
            QVERIFY(dropAndCatch(game, script));
        QVERIFY(dropAfter(game, script, 4, 0, 0));
        type(game, QStringLiteral("w0"));
        const Game::Keystroke last = game.type(QLatin1Char(' '));
        QCOMPARE(last.caught, 1);
        QCOMPARE(last.stageReached, stageReached);
        QCOMPARE(game.correct(), catches);
        QCOMPARE(game.level(), level);
        QCOMPARE(game.fallInterval(), fall);
        QCOMPARE(game.dropInterval(), drop);
        QCOMPARE(game.wrong(), wrong);
    }

    void oneSpaceCatchesEveryEqualShowingWord()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 3, 12));
        QVERIFY(dropAfter(game, script, 4, 1, 12));
        QVERIFY(dropAfter(game, script, 4, 2, 40));
        type(game, QStringLiteral("w12"));
        QCOMPARE(game.type(QLatin1Char(' ')).caught, 2);
        QCOMPARE(game.correct(), 2);
        QVERIFY(!game.slot(1).showing && !game.slot(3).showing);
        QVERIFY(game.slot(2).showing);
    }

    void aCaughtOrLostWordIsNotCaughtAgain()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 8));
        QVERIFY(dropAfter(game, script, 4, 1, 20));
        type(game, QStringLiteral("w8 "));
        QCOMPARE(game.correct(), 1);
        QCOMPARE(ticksUntilLost(game, 1), 213);

        // Both slots keep their old captions while free.
        QCOMPARE(game.slot(0).caption, QStringLiteral("w8"));
        QCOMPARE(game.slot(1).caption, QStringLiteral("w20"));
        for (const QString &word : { QStringLiteral("w8"), QStringLiteral("w20") }) {
            type(game, word);
            QVERIFY(!game.spaceBarHint());
            QCOMPARE(game.type(QLatin1Char(' ')).caught, 0);
        }
        QCOMPARE(game.correct(), 1);
        QCOMPARE(game.wrong(), 9);
    }

    // There is no correction: a backspace is one more character of the typed word.
    void backspaceThenSpaceCatchesNothing()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 5));
        type(game, QStringLiteral("w55"));
        game.type(QChar(8));
        QCOMPARE(game.typedWord(), QStringLiteral("w55") + QChar(8));
        QCOMPARE(game.type(QLatin1Char(' ')).caught, 0);
        QCOMPARE(game.typedWord(), QString());
        QVERIFY(game.slot(0).showing);
        QCOMPARE(game.correct(), 0);
        // A word that matches nothing costs nothing.
        QCOMPARE(game.wrong(), 10);
    }

    void theHintShowsFromTheMatchUntilTheSpace()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 4));
        game.type(QLatin1Char('w'));
        QVERIFY(!game.spaceBarHint());
        game.type(QLatin1Char('4'));
        QVERIFY(game.spaceBarHint());
        game.type(QLatin1Char('4'));
        QVERIFY(game.spaceBarHint());
        QCOMPARE(game.type(QLatin1Char(' ')).caught, 0);
        QVERIFY(!game.spaceBarHint());
    }

    void clearingTheTypedWordTakesTheHintAway()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 4));
        type(game, QStringLiteral("w4"));
        QVERIFY(game.spaceBarHint());
        game.clearTypedWord();
        QCOMPARE(game.typedWord(), QString());
        QVERIFY(!game.spaceBarHint());
        QCOMPARE(game.type(QLatin1Char(' ')).caught, 0);
        QVERIFY(game.slot(0).showing);
    }

    void aSeededRunRepeatsItsWordsAndAnotherSeedDoesNot()
    {
        const auto firstWords = [](quint32 seed) {
            FallingWordsRun run(seed);
            Game game(numberedWords(), run);
            QStringList dropped;
            for (int tick = 0; tick < 400; ++tick) {
                const Game::Drop drop = game.dropTick();
                if (drop.slot >= 0) {
                    dropped << QStringLiteral("%1:%2").arg(drop.slot).arg(
                        game.slot(drop.slot).caption);
                    game.type(QLatin1Char(' ')); // nothing typed: the word stays
                    for (const QChar c : game.slot(drop.slot).caption)
                        game.type(c);
                    game.type(QLatin1Char(' '));
                }
            }
            return dropped;
        };
        const QStringList first = firstWords(7);
        QVERIFY(first.size() > 50);
        QCOMPARE(firstWords(7), first);
        QVERIFY(firstWords(8) != first);
    }

    // Words of their own, so that the typed words can differ from them in one known key.
    void theKeysOfEachWordEndedByASpaceAreCounted()
    {
        ScriptedRun script;
        const QStringList words { QStringLiteral("كتب"), QStringLiteral("شمس"),
            QStringLiteral("قلم"), QStringLiteral("باب") };
        Game game(words, script.run);
        const auto drop = [&](int slot, int index) {
            script.draws << slotDraw(slot) << (index + 0.5) / words.size();
            for (int tick = 0; tick < 4 && game.dropTick().slot < 0; ++tick) { }
            return game.slot(slot).showing && game.slot(slot).caption == words.at(index);
        };
        QVERIFY(drop(0, 0)); // كتب
        QVERIFY(drop(1, 1)); // شمس

        // Caught: every letter and the space right.
        type(game, QStringLiteral("كتب "));
        // شمس typed as شمص: it agrees longest with شمس, and goes wrong at its third letter.
        type(game, QStringLiteral("شمص "));
        // Too short and too long: the space stands for the letter it cut off, a letter for the
        // space that should have ended the word.
        type(game, QStringLiteral("شم "));
        type(game, QStringLiteral("شمسس "));
        // Nothing in common with the one word showing: still the word meant.
        type(game, QStringLiteral("ن "));
        QCOMPARE(script.unexpectedDraws, 0);
        QCOMPARE(game.correct(), 1);

        const AttemptStatistics &keys = game.statistics();
        const QChar space(u' ');
        QCOMPARE(keys.right(QChar(u'ك')), 1);
        QCOMPARE(keys.right(QChar(u'ت')), 1);
        QCOMPARE(keys.right(QChar(u'ب')), 1);
        QCOMPARE(keys.right(space), 1);
        QCOMPARE(keys.right(QChar(u'ش')), 3);
        QCOMPARE(keys.right(QChar(u'م')), 3);
        QCOMPARE(keys.right(QChar(u'س')), 1);
        const QVector<AttemptStatistics::Count> wrong { { space, QChar(u'س'), 1 },
            { QChar(u'س'), space, 1 }, { QChar(u'س'), QChar(u'ص'), 1 },
            { QChar(u'ش'), QChar(u'ن'), 1 } };
        QCOMPARE(keys.confusions(), wrong);
    }

    void aWordThatAgreesWithNoneOfSeveralShowingWordsCountsNoKey()
    {
        ScriptedRun script;
        Game game(numberedWords(), script.run);
        QVERIFY(dropAfter(game, script, 4, 0, 0));
        QVERIFY(dropAfter(game, script, 4, 1, 1));
        type(game, QStringLiteral("x1 "));
        QVERIFY(game.statistics().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFallingWordsGame)
#include "tst_fallingwordsgame.moc"
