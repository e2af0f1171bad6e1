// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <array>

// Where one typing screen puts the shared typing widgets, in the design's twips. Every typing
// screen's layout is written here, side by side; the widgets know none.
struct TypingLayout
{
    // Moves every red key picture (and the drawn keyboard under them) from the key table's
    // design position.
    QPoint keyOffset;
    QRect spaceBarMark; // Shape2
    std::array<QPoint, 10> fingerDots; // ShpHand 1 to 10, top-left corners
    QRect hands; // the hands picture the dots lie on

    QRect wordRowFrame; // Label1; empty where the screen has no frame
    QPoint wordAnchor; // LblExam(0): left edge and top of the word row
    QRect echo; // Text2
    QRect typingBox; // TxtType, outside the visible area

    // Counters: the caption and the number of each, top-left corners.
    QPoint sentencesCaption, sentencesValue; // LblNS, LblNumberSentence
    QPoint wordSpeedCaption, wordSpeedValue; // LblSWPM, LblSpeedWordPerMin
    QPoint errorsCaption, errorsValue; // LblE, LblErrors
    QPoint letterSpeedCaption, letterSpeedValue; // LblSLPN, LblSpeedLetterPerMin
    int countersRight = 0; // the right edge of the counters' panel, in twips
    int countersDivider = 0; // the line between the panel's two columns, in twips
    // The well each counter's number stands in, from the number's place: a number grown too
    // wide for it is set smaller.
    QSize counterWell;

    QRect help; // Label4
    QRect clock; // LblTime
    QPoint nextLetterCaption; // Label2
    int nextLetterCaptionRoom = 0; // how wide Label2 may grow, in twips
    QRect nextLetter; // Label3

    // Where the lesson screen, the pass-test screen and the dictation screen put them.
    static TypingLayout lesson();
    static TypingLayout passTest();
    static TypingLayout dictation();

private:
    // The keyboard and the hands as the lesson and the pass test draw them.
    static TypingLayout withKeyboardAndHands();
};
