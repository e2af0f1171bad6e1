// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Texts as they are sent to the speech synthesizer, which reads Arabic letter by letter as
// written: a word without its vowel marks comes out as a cluster of consonants, and a sign as
// nothing, or in another language. The texts shown stay as they are; only what is spoken
// changes.
class SpokenForms
{
public:
    // The program's own words (a verdict, a message, a finger's name), each word the table knows
    // given its vowel marks.
    static QString sentence(const QString &text);

    // A line to type, as it is read when it comes up: a letter drill spelled, each of its words
    // once, letter by letter, since its words are no words to read; any other line as written.
    // Either way every sign is named, as the keys that type it are.
    static QString line(const QString &line);

    // A falling word of the game: a letter, a sign or a pair of letters is spelled, a longer
    // word read.
    static QString word(const QString &word);

    // Whether line drills letters rather than reading as words: made of words of three letters
    // at most, or of a few words repeated.
    static bool isLetterDrill(const QString &line);

    // text spelled by the names of its characters.
    static QString spelled(const QString &text);

    // What joins two parts of one utterance: a short pause, where a space would run them on.
    static QString pause() { return QStringLiteral("، "); }
};
