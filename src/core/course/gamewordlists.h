// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The six word lists of the falling-words game, from single characters (level 1) to whole words
// of up to nine letters (level 6). Each holds exactly 81 entries; some occur twice on purpose.
class GameWordLists
{
public:
    static constexpr int LevelCount = 6;
    static constexpr int WordCount = 81;

    static QStringList Levels1();
    static QStringList Levels2();
    static QStringList Levels3();
    static QStringList Levels4();
    static QStringList Levels5();
    static QStringList Levels6();

    // The list of level 1 to 6; empty for any other number.
    static QStringList wordList(int level);

    // The key that the level chooser leaves for the game: "levels1" to "levels6".
    static QString levelKey(int level);
    // The level's name, as the level chooser shows it: "المستوى الأول", ….
    static QString levelCaption(int level);
    // The level a key names, or 0 when it names none (the comparison is exact).
    static int levelOfKey(const QString &key);
};
