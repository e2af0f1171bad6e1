// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keystrokeresult.h"
#include "utterance.h"

#include <QList>
#include <QString>

struct TypingGuidance;

// What the voice says as the program goes on: screens, controls and messages by their names,
// the typing exercise key by key, and the falling words. Everything said during typing is short,
// a letter's name and its finger, so that it keeps up with a trainee at two letters a second;
// each says what is new and cuts short what is no longer so.
namespace VoiceScript {

using Utterances = QList<Utterance>;

// The screen that opens, by its title.
Utterances screenOpened(const QString &title);
// The control the keyboard moved to, by its name.
Utterances focusMoved(const QString &name);
// A message box's text.
Utterances message(const QString &text);
// The voice switched on or off.
Utterances switched(bool on);
// Said once when no speech service answers; shown rather than spoken.
QString unavailableNotice();

// The next key of currentLine as the guidance shows it: the letter's name (a lam-alef pair's,
// which one key types) and its finger ("شين، خنصر اليد اليسرى"), or the space bar or Enter.
QString nextKey(const TypingGuidance &guidance, const QString &currentLine);
// A line of the exercise comes up (its first, or the next after a completed one): the line,
// then its first key with its finger, worked out from the line itself, since the guidance still
// shows the Enter key of the line completed until the screen refreshes it.
Utterances lineStarted(const QString &line);
// A keystroke of the exercise: the next key after a right one, the sound and the key asked for
// after a wrong one, the new line after a completed one. Nothing once the exercise is finished:
// its verdict comes as a message.
Utterances keystroke(
    const KeystrokeResult &result, const TypingGuidance &guidance, const QString &currentLine);

// The game: a word that starts falling is queued behind the others, so that none goes unheard
// when two drop close together; the trainee's catch and a miss cut in.
Utterances wordFalling(const QString &word);
Utterances wordCaught(const QString &word);
Utterances wordMissed(const QString &word);

} // namespace VoiceScript
