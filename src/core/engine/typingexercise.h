// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"
#include "exercisegrade.h"
#include "exercisetext.h"
#include "keystrokeresult.h"
#include "passtestscore.h"
#include "typingclock.h"
#include "typingguidance.h"
#include "typingvariant.h"

#include <QChar>
#include <QStringList>

// One typing exercise as the lesson, pass test and dictation screens run it: every typed
// character is checked against the next letter of the current line, counted, let through or
// refused, and the guidance for the next key is worked out. The screen drives it from its key
// events and its two timers and shows guidance(); it holds no widgets and no shared state.
class TypingExercise
{
public:
    static constexpr char16_t Enter = 13;
    static constexpr char16_t Space = u' ';

    explicit TypingExercise(TypingVariant variant = TypingVariant::lesson());

    // Resets counters and clock and makes sentence 1 the current line, its first key and
    // finger lit. Without sentences there is no exercise and every key is ignored.
    void start(const QStringList &sentences);

    // One character from the keyboard; Enter arrives as code 13.
    KeystrokeResult keystroke(QChar k);

    // The screen's one-second timer, while guidance().clockRunning.
    void clockTick();
    // The screen's half-second timer: once a new line is waiting for its first character, its
    // caption, key and finger are shown again (a line completion leaves the Enter guidance).
    void refreshTick();

    const TypingGuidance &guidance() const { return m_guidance; }
    const ExerciseText &text() const { return m_text; }
    const TypingClock &clock() const { return m_clock; }
    const TypingVariant &variant() const { return m_variant; }
    // What was typed in place of each expected character since the exercise started: the right
    // keys and the refused ones, Enter at a line's end included.
    const AttemptStatistics &statistics() const { return m_statistics; }
    // 1 + the number of completions of the current sentence.
    int repeatCount() const { return m_repeatCount; }

    ExerciseGrade gradeExercise(double targetSpeed) const;
    // The rating of a finished pass test, from the exercise's own errors, letters and clock.
    PassTestScore scorePassTest(double targetSpeed) const;

private:
    bool isRunning() const { return m_text.sentenceIndex > 0 && !m_guidance.exerciseFinished; }
    // What the caption shows for the letter at position: the letter, or the space bar.
    QString letterCaption(int position) const;
    QString captionAfter(int position) const;
    void acceptCharacter(QChar k);
    void completeLine(KeystrokeResult &result);
    // A character that no key types (the joiners and the ellipsis one passage holds) could
    // never be typed, and its line never finished: the exercise takes such characters as typed
    // itself, without an error and without counting them. Returns whether it took any.
    bool stepOverUntypeable();
    // The caption, key and finger for the letter at letterIndex, or the Enter key after the
    // line's end.
    void guideToNextLetter();
    void lightLetter(int position);
    // The first letter of the current line: its caption, its key and its finger.
    void guideToLineStart();
    void positionHand(const QString &c);
    void syncCounters();

    TypingVariant m_variant;
    ExerciseText m_text;
    TypingClock m_clock;
    TypingGuidance m_guidance;
    AttemptStatistics m_statistics;
    int m_repeatCount = 1;
    bool m_firstCorrectCharacterSeen = false;
};
