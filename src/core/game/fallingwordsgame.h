// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

class FallingWordsRun;

// One game of falling words: words drawn at random from a word list appear in four slots and
// sink step by step; the trainee types a word and presses the space bar to catch every showing
// word equal to it. A word whose bottom reaches the loss line costs one allowed miss, and the game
// is over when none is left. Every so many catches the game moves to a faster stage that grants
// extra misses. The screen calls the three steps from its drop timer, its fall timer and its
// keys, and draws what the model holds; positions are in twips.
class FallingWordsGame
{
public:
    static constexpr int SlotCount = 4;
    // Where a word appears, and where a free slot rests.
    static constexpr int RestingTop = 2040;
    // The designed height of a word: with it a word's bottom is its top + 435.
    static constexpr int WordHeight = 435;
    static constexpr int FallStep = 100;
    // The loss line: a word whose bottom reaches it is lost.
    static constexpr int LossLine = 7800;
    static constexpr int StartingMisses = 10;
    // The drop timer drops a word on every fourth tick of its counter.
    static constexpr int DropEvery = 4;

    // A speed stage: reached when the count of caught words becomes correctCount, it sets the
    // stage, the fall and drop intervals (milliseconds) and adds bonus allowed misses.
    struct SpeedStage
    {
        int correctCount;
        int level;
        int fallInterval;
        int dropInterval;
        int bonus;
    };
    // The first row is the start of every game.
    static const std::array<SpeedStage, 8> SpeedStages;

    struct Slot
    {
        bool showing = false;
        int top = RestingTop;
        // A caught or lost word keeps its caption while its slot is free.
        QString caption;
    };

    // What the drop timer's tick did.
    struct Drop
    {
        // The slot that now shows a new word, or -1.
        int slot = -1;
    };

    // What the fall timer's tick did to the slot it handled.
    struct Fall
    {
        int slot = -1;
        bool moved = false;
        bool lost = false;
        // The loss took the last allowed miss: the game is over, and stays over.
        bool gameOver = false;
    };

    // What one typed character did.
    struct Keystroke
    {
        // Words caught by this character (a space); two equal showing words are both caught.
        int caught = 0;
        // The word caught, when caught is not 0.
        QString word;
        // A catch reached a new speed stage: the intervals and the stage changed.
        bool stageReached = false;
    };

    // words: the list to draw from; run: the random draws and the drop counter of the program's
    // run, which outlives the game.
    FallingWordsGame(const QStringList &words, FallingWordsRun &run);

    // The drop timer: on every fourth tick of the run's counter a word is drawn into a free slot
    // chosen at random; the counter then becomes the drawn word's index, so the next drop comes
    // one to four ticks later. With no free slot the tick drops nothing.
    Drop dropTick();
    // The fall timer: handles the slots in turn 1, 2, 3, 0; a showing word moves down one step
    // and is lost when its bottom reaches the loss line.
    Fall fallTick();
    // A typed character. A space catches every showing word equal to the typed word and starts a
    // new word; any other character, control characters such as backspace included, is added to
    // the typed word: there is no correction.
    Keystroke type(QChar character);
    // Drops the half-typed word, as coming back to the game after a message does.
    void clearTypedWord();

    const Slot &slot(int index) const { return m_slots.at(size_t(index)); }
    const QString &typedWord() const { return m_typedWord; }
    // The typed word equals a showing word: the trainee is told to press the space bar. Only the
    // next space (or a new start of the typed word) takes the hint away.
    bool spaceBarHint() const { return m_spaceBarHint; }
    int correct() const { return m_correctCount; }
    // The misses still allowed.
    int wrong() const { return m_wrong; }
    // The speed stage, 1 to 8.
    int level() const { return m_stage->level; }
    int fallInterval() const { return m_stage->fallInterval; }
    int dropInterval() const { return m_stage->dropInterval; }
    bool isOver() const { return m_over; }

    // The message that ends the game, with the number of words caught.
    QString gameOverMessage() const;

    // The keys of the words ended by a space: every letter and the space of a caught word are
    // right; a word that caught nothing is set against the showing word it agrees with longest,
    // its letters up to the first difference right and that one key wrong.
    const AttemptStatistics &statistics() const { return m_statistics; }

private:
    void countKeys();
    void catchWord(Slot &slot, Keystroke &result);
    void release(Slot &slot);

    QStringList m_words;
    FallingWordsRun &m_run;
    std::array<Slot, SlotCount> m_slots;
    QString m_typedWord;
    int m_correctCount = 0;
    int m_fallCounter = 0;
    int m_wrong = StartingMisses;
    const SpeedStage *m_stage = SpeedStages.data();
    bool m_spaceBarHint = false;
    bool m_over = false;
    AttemptStatistics m_statistics;
};
