// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "typinglayout.h"
#include "wordrow.h"

#include <QFont>
#include <QObject>
#include <QVector>
#include <memory>

class ArabicKeyboardView;
class EchoBox;
class KeyPicture;
class LiveLabel;
class QLabel;
class QWidget;
class ShapeMark;
class StruckKeyMark;
class TypingBox;
struct TypingGuidance;

// The typing widgets a typing screen shares with the others, created on the screen at the
// places its layout gives, and brought up to date from the engine's guidance.
class TypingPanel : public QObject
{
    Q_OBJECT
public:
    static const QString HelpText;
    static const QString NextLetterPrompt;
    // What assistive tools are told each exposed part of the exercise is.
    static const QString LineDescription;
    static const QString TypedDescription;
    static const QString NextLetterDescription;
    // The next letter and its finger, as the typing box is described: %1 the letter, %2 the finger.
    static const QString NextKeyHint;

    TypingPanel(QWidget *screen, const TypingLayout &layout, const QFont &wordFont);
    ~TypingPanel() override;

    // Copies the guidance into the widgets: lit keys, finger dot, next letter, red word,
    // typed text, counters and clock.
    void show(const TypingGuidance &guidance);
    // A new current line: its words laid out in the word row, the line itself (its words with
    // every space as typed) told to assistive tools.
    void showLine(const QStringList &words, const QString &line = QString());

    // The shared widgets, moved once from their design positions (a screen's activation).
    void moveKeyPictures(const QPoint &offsetTwips);
    // Renders the lit keys' and the marks' pictures where they now lie, so that the keystrokes
    // that show them do not draw them.
    void preparePictures();

    // Puts text in the place of the help beside the keyboard: what the trainee should know of
    // this exercise before the help (a recording that cannot be played).
    void showNotice(const QString &text);

    WordRow &wordRow() { return *m_wordRow; }
    // A wrong key: the key that types character is shown for a moment beside the lit one (none
    // when no key of the table types it, or when it is the lit key itself, struck without its
    // Shift).
    void showStruck(QChar character);

    // The frame of the word row, which carries the line to type for assistive tools.
    QWidget *lineForAssistiveTools() const { return m_line; }
    TypingBox *typingBox() const { return m_typingBox; }

private:
    // Sets the counters' numbers in their wells and their captions beside them, inside the
    // panel: the captions of the right column, then of the left, top first.
    void layOutCounters(const QList<QLabel *> &rightColumn, const QList<QLabel *> &leftColumn);
    QLabel *caption(const QString &name, const QString &text, const QPoint &twips,
        const QString &family, qreal pointSize, const QColor &colour);
    // Gives a caption its name, text, place, font and colour.
    static void setUpCaption(QLabel *label, const QString &name, const QString &text,
        const QPoint &twips, const QString &family, qreal pointSize, const QColor &colour);

    QWidget *m_screen;
    TypingLayout m_layout;
    QLabel *m_help;
    ArabicKeyboardView *m_keyboard = nullptr;
    QVector<KeyPicture *> m_keyPictures;
    ShapeMark *m_spaceBarMark = nullptr;
    StruckKeyMark *m_struckKey = nullptr;
    QVector<ShapeMark *> m_fingerDots;
    std::unique_ptr<WordRow> m_wordRow;
    EchoBox *m_echo = nullptr;
    QWidget *m_line = nullptr;
    TypingBox *m_typingBox = nullptr;
    QLabel *m_sentences = nullptr;
    QLabel *m_wordSpeed = nullptr;
    QLabel *m_errors = nullptr;
    QLabel *m_letterSpeed = nullptr;
    QFont m_counterFont;
    QLabel *m_clock = nullptr;
    LiveLabel *m_nextLetter = nullptr;
};
