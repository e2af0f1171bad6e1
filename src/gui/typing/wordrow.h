// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QVector>

class QLabel;
class QWidget;

// The words of the current line as a row of labels, right to left, the current word red.
// Labels (LblExam1, LblExam2, …) are created the first time a line needs them and hidden when a
// shorter line follows; LblExam0 is the hidden anchor the first word is placed against.
class WordRow
{
public:
    static const QString CurrentWordDescription;

    // A line too long to end right of leftLimitTwips (the row's frame) is set in a smaller
    // size, down to three quarters of the font's, so that its last words stay in view.
    WordRow(QWidget *screen, const QPoint &anchorTwips, const QFont &font, int leftLimitTwips = 0);

    void setFont(const QFont &font)
    {
        m_font = font;
        m_sizes.clear();
    }
    QFont font() const { return m_font; }
    // The words stand in the middle of this band of the screen (pixels: its top and height)
    // rather than hang from the anchor's top: the frame they are typed from.
    void centreIn(int top, int height)
    {
        m_bandTop = top;
        m_bandHeight = height;
    }

    // Lays out words 1 to n (words.at(0) is unused, as in the exercise's word list).
    void showLine(const QStringList &words);
    // Colours word index red and every other word black; 0 leaves no word red.
    void setRedWord(int index);

    int createdLabels() const { return m_labels.size() - 1; }
    QLabel *label(int index) const { return m_labels.value(index); }

private:
    QLabel *createLabel(int index);
    // The widths of words 1 to n in twips, as their labels size themselves in font.
    QVector<int> measure(const QStringList &words, const QFont &font);
    QSize labelSize(const QString &shown, const QFont &font, QLabel *label);

    QWidget *m_screen;
    QPoint m_anchor;
    QFont m_font;
    int m_leftLimit;
    int m_bandTop = 0;
    int m_bandHeight = 0;
    QVector<QLabel *> m_labels;
    int m_redWord = 0;
    // A drill's lines repeat their words: each word is measured once a size, as its label sizes
    // itself.
    QHash<QPair<QString, qreal>, QSize> m_sizes;
};
