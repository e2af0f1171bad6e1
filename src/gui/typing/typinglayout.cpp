// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "typinglayout.h"

#include "wordrowlayout.h"

// Fills only keyOffset, fingerDots and hands. Every other field keeps its default until lesson()
// or passTest() sets it, and dictation() reaches this through passTest().
TypingLayout TypingLayout::withKeyboardAndHands()
{
    TypingLayout layout;
    // Activation sets the key pictures on the keys of the drawn keyboard.
    layout.keyOffset = QPoint(30, 70);
    // Ten dots in order ShpHand1 to ShpHand10, in screen twips rather than relative to the hands.
    // TypingPanel makes each one 255 twips square and subtracts the hands' position to place it in
    // the hands widget.
    layout.fingerDots = { QPoint(4440, 6720), QPoint(4845, 6480), QPoint(5330, 6360),
        QPoint(5850, 6360), QPoint(6540, 7440), QPoint(7215, 7440), QPoint(7890, 6360),
        QPoint(8450, 6360), QPoint(8900, 6480), QPoint(9300, 6720) };
    // Every dot, from x 4440 to 9555 and y 6360 to 7695 once its 255 twips are added, lies inside
    // this rectangle (4050 to 10050 across, 6150 to 7830 down), so each dot sits on the hands
    // widget it becomes a child of.
    layout.hands = QRect(4050, 6150, 6000, 1680);
    return layout;
}

TypingLayout TypingLayout::lesson()
{
    TypingLayout layout = TypingLayout::withKeyboardAndHands();
    layout.spaceBarMark = QRect(4920, 5680, 3615, 255);
    layout.wordRowFrame = QRect(2640, 375, 8880, 570);
    // The word labels take the frame's Top.
    layout.wordAnchor = QPoint(WordRowLayout::LessonAnchorLeft, 375);
    layout.echo = QRect(2640, 1170, 8880, 570);
    // The x of 100000 alone puts the box out of sight; its y differs between screens (4920 here,
    // 1920 in the pass test) without showing either way.
    layout.typingBox = QRect(100000, 4920, 8655, 495);
    layout.sentencesCaption = QPoint(9840, 2280);
    layout.sentencesValue = QPoint(8850, 2280);
    layout.wordSpeedCaption = QPoint(3840, 2280);
    layout.wordSpeedValue = QPoint(2850, 2280);
    layout.errorsCaption = QPoint(10080, 3120);
    layout.errorsValue = QPoint(8850, 3120);
    layout.letterSpeedCaption = QPoint(3840, 3120);
    layout.letterSpeedValue = QPoint(2850, 3120);
    // layOutCounters gives the right column's captions the room from their number to x 11640, and
    // the left column's captions the room up to the divider at 7080.
    layout.countersRight = 11640;
    layout.countersDivider = 7080;
    layout.counterWell = QSize(825, 495);
    layout.help = QRect(120, 840, 2055, 5580);
    layout.clock = QRect(480, 6960, 1320, 555);
    layout.nextLetterCaption = QPoint(5760, 7920);
    layout.nextLetterCaptionRoom = 3150;
    // Its height of 420 twips also sets the strip height that TypingPanel gives the prompt beside
    // it, converted to pixels plus 6.
    layout.nextLetter = QRect(3240, 7920, 2340, 420);
    return layout;
}

TypingLayout TypingLayout::passTest()
{
    TypingLayout layout = TypingLayout::withKeyboardAndHands();
    // Set 40 twips further right than in the lesson. The pass test's frame is narrower and
    // shorter, and its counters sit 30 twips higher.
    layout.spaceBarMark = QRect(4960, 5680, 3615, 255);
    layout.wordRowFrame = QRect(2655, 375, 8850, 525);
    layout.wordAnchor = QPoint(WordRowLayout::PassTestAnchorLeft, 390);
    layout.echo = QRect(2655, 1185, 8850, 525);
    layout.typingBox = QRect(100000, 1920, 8655, 495);
    layout.sentencesCaption = QPoint(9840, 2250);
    layout.sentencesValue = QPoint(8850, 2250);
    layout.wordSpeedCaption = QPoint(3840, 2250);
    layout.wordSpeedValue = QPoint(2850, 2250);
    layout.errorsCaption = QPoint(10080, 3090);
    layout.errorsValue = QPoint(8850, 3090);
    layout.letterSpeedCaption = QPoint(3840, 3090);
    layout.letterSpeedValue = QPoint(2850, 3090);
    layout.countersRight = 11640;
    layout.countersDivider = 7080;
    layout.counterWell = QSize(825, 495);
    layout.help = QRect(120, 1080, 2055, 5580);
    layout.clock = QRect(480, 6930, 1320, 555);
    layout.nextLetterCaption = QPoint(5880, 8040);
    layout.nextLetterCaptionRoom = 3150;
    layout.nextLetter = QRect(3345, 8040, 2340, 420);
    return layout;
}

TypingLayout TypingLayout::dictation()
{
    // The dictation screen is laid out as the pass test, but for the space-bar mark, the word
    // labels, which hang a little lower, and the finger dots and hands, a little higher.
    TypingLayout layout = passTest();
    layout.fingerDots = { QPoint(4440, 6690), QPoint(4860, 6450), QPoint(5340, 6330),
        QPoint(5860, 6330), QPoint(6540, 7450), QPoint(7215, 7450), QPoint(7900, 6330),
        QPoint(8430, 6330), QPoint(8910, 6450), QPoint(9310, 6690) };
    layout.hands = QRect(4050, 6120, 6000, 1680);
    // Returns the mark to the lesson's x of 4920, replacing the 4960 that passTest() set.
    layout.spaceBarMark = QRect(4920, 5680, 3615, 255);
    // The top is 480 against the pass test's 390: 90 twips lower.
    layout.wordAnchor = QPoint(WordRowLayout::DictationAnchorLeft, 480);
    return layout;
}
