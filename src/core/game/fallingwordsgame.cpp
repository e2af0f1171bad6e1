// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fallingwordsgame.h"

#include "fallingwordsrun.h"

#include <algorithm>

const std::array<FallingWordsGame::SpeedStage, 8> FallingWordsGame::SpeedStages { {
    { 0, 1, 50, 1000, 0 },
    { 30, 2, 40, 1000, 1 },
    { 60, 3, 30, 1000, 1 },
    { 100, 4, 20, 1000, 1 },
    { 140, 5, 10, 1000, 1 },
    { 160, 6, 10, 500, 2 },
    { 180, 7, 10, 200, 2 },
    { 200, 8, 1, 100, 3 },
} };

namespace {

// The whole part of draw × count, kept inside 0 to count - 1 even for a draw of exactly 1.
int scaled(double draw, int count)
{
    return std::clamp(int(draw * count), 0, count - 1);
}

} // namespace

FallingWordsGame::FallingWordsGame(const QStringList &words, FallingWordsRun &run)
    : m_words(words)
    , m_run(run)
{
}

FallingWordsGame::Drop FallingWordsGame::dropTick()
{
    Drop result;
    if (m_over || m_words.isEmpty())
        return result;
    ++m_run.dropCounter;
    if (m_run.dropCounter % DropEvery != 0)
        return result;
    const bool allShowing = std::all_of(
        m_slots.cbegin(), m_slots.cend(), [](const Slot &slot) { return slot.showing; });
    int DropSlot;
    do {
        // Eight outcomes folded onto four slots: each slot is equally likely.
        DropSlot = scaled(m_run.draw(), 2 * SlotCount) % SlotCount;
        if (allShowing)
            return result;
    } while (m_slots[size_t(DropSlot)].showing);

    Slot &slot = m_slots[size_t(DropSlot)];
    slot.showing = true;
    m_run.dropCounter = scaled(m_run.draw(), int(m_words.size()));
    slot.caption = m_words.at(m_run.dropCounter);
    result.slot = DropSlot;
    return result;
}

FallingWordsGame::Fall FallingWordsGame::fallTick()
{
    Fall result;
    if (m_over)
        return result;
    m_fallCounter = (m_fallCounter + 1) % SlotCount;
    result.slot = m_fallCounter;
    Slot &slot = m_slots[size_t(m_fallCounter)];
    if (!slot.showing)
        return result;
    slot.top += FallStep;
    result.moved = true;
    if (slot.top + WordHeight >= LossLine) {
        result.lost = true;
        --m_wrong;
        release(slot);
        if (m_wrong == 0) {
            m_over = true;
            result.gameOver = true;
        }
    }
    return result;
}

FallingWordsGame::Keystroke FallingWordsGame::type(QChar character)
{
    Keystroke result;
    if (m_over)
        return result;
    if (character != QLatin1Char(' ')) {
        m_typedWord += character;
        for (const Slot &slot : m_slots) {
            if (slot.showing && slot.caption == m_typedWord)
                m_spaceBarHint = true;
        }
        return result;
    }
    m_spaceBarHint = false;
    // Counted before the catch releases the words the typed one is compared with.
    countKeys();
    for (Slot &slot : m_slots) {
        if (slot.showing && slot.caption == m_typedWord)
            catchWord(slot, result);
    }
    m_typedWord.clear();
    return result;
}

void FallingWordsGame::countKeys()
{
    if (m_typedWord.isEmpty())
        return;
    // The word the trainee was typing is the showing one the typed word agrees with longest.
    const QString *meant = nullptr;
    int agreed = -1;
    int showing = 0;
    for (const Slot &slot : m_slots) {
        if (!slot.showing)
            continue;
        ++showing;
        int same = 0;
        while (same < slot.caption.size() && same < m_typedWord.size()
            && slot.caption.at(same) == m_typedWord.at(same))
            ++same;
        if (same > agreed) {
            agreed = same;
            meant = &slot.caption;
        }
    }
    // With nothing in common and more than one word showing, nobody can tell which was meant.
    if (!meant || (agreed == 0 && showing > 1))
        return;

    const QChar space(u' ');
    for (int i = 0; i < agreed; ++i)
        m_statistics.countRight(m_typedWord.at(i));
    if (*meant == m_typedWord) {
        m_statistics.countRight(space);
        return;
    }
    // Nothing corrects a key here, so only the first one that went wrong is known to be wrong;
    // what follows it tells nothing. A space pressed early stands in for the letter it cut off,
    // a letter after the word's end for the space it should have been.
    const QChar asked = agreed < meant->size() ? meant->at(agreed) : space;
    const QChar typed = agreed < m_typedWord.size() ? m_typedWord.at(agreed) : space;
    if (asked != typed)
        m_statistics.countWrong(asked, typed);
}

void FallingWordsGame::catchWord(Slot &slot, Keystroke &result)
{
    ++m_correctCount;
    ++result.caught;
    result.word = slot.caption;
    const SpeedStage *next = m_stage + 1;
    if (next != SpeedStages.data() + SpeedStages.size() && next->correctCount == m_correctCount) {
        m_stage = next;
        m_wrong += next->bonus;
        result.stageReached = true;
    }
    release(slot);
}

void FallingWordsGame::release(Slot &slot)
{
    slot.showing = false;
    slot.top = RestingTop;
}

void FallingWordsGame::clearTypedWord()
{
    m_typedWord.clear();
    // The hint and the typed word shown to the trainee go with the word itself: a hint left
    // behind would ask for a space that now catches nothing.
    m_spaceBarHint = false;
}

QString FallingWordsGame::gameOverMessage() const
{
    return QStringLiteral("لقد انتهت المسابقة وحصلت على ") + QString::number(m_correctCount)
        + QStringLiteral(" إجابة صحيحة");
}
