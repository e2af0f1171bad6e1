// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keystrokeresult.h"
#include "utterance.h"

#include <QList>
#include <QString>

struct TypingGuidance;

// What the voice says as the program goes on: screens, controls and messages by their names,
// the typing exercise key by key, and the falling words. At typing pace each key's cue is the
// next letter's brief name alone, heard whole before the next key at two letters a second; the
// letter's full name and its finger come when the pupil pauses, and after a wrong key with the
// name of the key pressed. Each says what is new and cuts short what is no longer so.
namespace VoiceScript {

using Utterances = QList<Utterance>;

// The screen that opens, by its title, then what it says of itself (its keys).
Utterances screenOpened(const QString &title, const QString &description = QString());
// The control the keyboard moved to, by its name, then what it says of itself.
Utterances focusMoved(const QString &name, const QString &description = QString());
// A text field the keyboard moved to: its name, what it holds, what it says of itself.
Utterances fieldFocused(const QString &name, const QString &text, const QString &description);
// A character typed into a text field; hidden for a field that hides what is typed.
Utterances characterEntered(const QString &character, bool hidden);
// A message box's text.
Utterances message(const QString &text);
// The voice switched on or off.
Utterances switched(bool on);
// Said once when no speech service answers; shown rather than spoken.
QString unavailableNotice();

// The cues of the typing exercise, for a key as the letter names know it (a character, a
// lam-alef pair, "\r" for Enter) and a Finger value (0 for none).
// At pace: the key's brief name.
QString letterCue(const QString &key);
// After a pause: the key's full name and its finger ("شين، خنصر اليد اليسرى").
QString fingerCue(const QString &key, int finger);
// After a wrong key: the key pressed, then the one asked for with its finger.
QString wrongKeyCue(const QString &pressed, const QString &expected, int finger);

// A line of the exercise comes up (its first, or the next after a completed one): the line, a
// letter drill spelled, then its first key's cue, worked out from the line itself, since the
// guidance still shows the Enter key of the line completed until the screen refreshes it.
Utterances lineStarted(const QString &line);
// A keystroke of the exercise (typed, the character it typed): the next key's cue after a right
// one, the sound and the wrong-key cue after a wrong one, the new line after a completed one.
// Nothing once the exercise is finished: its verdict comes as a message.
Utterances keystroke(const KeystrokeResult &result, QChar typed, const TypingGuidance &guidance,
    const QString &currentLine);
// The pupil has paused before the next key: its full name and finger, after whatever is still
// being said.
Utterances paused(const TypingGuidance &guidance, const QString &currentLine);

// The game: a word that starts falling is queued behind the others, so that none goes unheard
// when two drop close together; the trainee's catch and a miss cut in. A word of a letter or
// two, or with a sign, is spelled.
Utterances wordFalling(const QString &word);
Utterances wordCaught(const QString &word);
Utterances wordMissed(const QString &word);

} // namespace VoiceScript
