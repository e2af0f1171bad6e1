// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordrow.h"

#include "twips.h"
#include "visiblemarks.h"
#include "wordrowlayout.h"

#include <QLabel>

namespace {

// QLabel draws its text in the palette's WindowText role. Each label gets its own palette, so one
// word can turn red while the rest stay black.
void setColour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

const QString WordRow::CurrentWordDescription = QStringLiteral("الكلمة الحالية");

WordRow::WordRow(QWidget *screen, const QPoint &anchorTwips, const QFont &font, int leftLimitTwips)
    : m_screen(screen)
    , m_anchor(anchorTwips)
    , m_font(font)
    , m_leftLimit(leftLimitTwips)
{
    // The anchor is created first, at index 0, so that from here on m_labels.at(n) is the label of
    // word n. It is placed but never shown.
    QLabel *anchor = createLabel(0);
    anchor->setText(QStringLiteral("عدد الجمل"));
    anchor->move(twipsToPixels(anchorTwips.x()), twipsToPixels(anchorTwips.y()));
    anchor->hide();
}

QLabel *WordRow::createLabel(int index)
{
    auto *label = new QLabel(m_screen);
    label->setObjectName(QStringLiteral("LblExam%1").arg(index));
    // Clicks on a word pass through to whatever lies beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setTextFormat(Qt::PlainText);
    // A word's letters join right to left whatever the row's direction.
    label->setLayoutDirection(Qt::RightToLeft);
    label->hide();
    m_labels.append(label);
    return label;
}

QSize WordRow::labelSize(const QString &shown, const QFont &font, QLabel *label)
{
    // The cache is keyed on the shown text and the point size only. A change of family must
    // therefore go through setFont, which clears the cache.
    const QPair<QString, qreal> key(shown, font.pointSizeF());
    const auto known = m_sizes.constFind(key);
    if (known != m_sizes.constEnd())
        return *known;
    label->setFont(font);
    label->setText(shown);
    label->adjustSize();
    // On a miss, the label itself is set and adjusted, so the cached size is exactly what that
    // label draws. The label is left holding this word and font.
    return *m_sizes.insert(key, label->size());
}

QVector<int> WordRow::measure(const QStringList &words, const QFont &font)
{
    // Each label sizes itself to its word; the row is then laid out from those widths.
    const int count = int(words.size()) - 1;
    QVector<int> widths;
    widths.reserve(count);
    for (int n = 1; n <= count; ++n) {
        // Labels are made in index order. When word n needs one, m_labels already holds 0 to n-1,
        // so createLabel(n) lands at index n.
        QLabel *label = n < m_labels.size() ? m_labels.at(n) : createLabel(n);
        const int width
            = labelSize(VisibleMarks::forDisplay(words.at(n)), font, label).width() * TwipsPerPixel;
        // An empty word takes no width in the row, although its label was still measured.
        widths.append(words.at(n).isEmpty() ? 0 : width);
    }
    return widths;
}

void WordRow::showLine(const QStringList &words)
{
    const int count = int(words.size()) - 1;
    QFont font = m_font;
    QVector<int> widths = measure(words, font);
    QVector<int> lefts = WordRowLayout::wordLefts(m_anchor.x(), widths);
    // Our substitute face is wider than the one the rows were designed for; the longest lines
    // would run past the frame.
    const qreal smallest = m_font.pointSizeF() * 0.75;
    // The font shrinks in steps of 0.25 pt while the last left edge lies left of the limit, but
    // never below three quarters of the font. A 12 pt font stops at 9 pt, after at most 12 steps.
    // A line with no words skips the loop.
    while (count > 0 && lefts.last() < m_leftLimit && font.pointSizeF() - 0.25 >= smallest) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        widths = measure(words, font);
        lefts = WordRowLayout::wordLefts(m_anchor.x(), widths);
    }

    for (int n = 1; n <= count; ++n) {
        QLabel *label = m_labels.at(n);
        const QString shown = VisibleMarks::forDisplay(words.at(n));
        if (label->font() != font)
            label->setFont(font);
        label->setText(shown);
        const int height = labelSize(shown, font, label).height();
        // The widths are in twips and are turned back into pixels here. The height comes from the
        // same cache the widths were measured through.
        label->resize(widths.at(n - 1) / TwipsPerPixel, height);
        // With a band set, words are centred in it. For example, a band at top 100 with height 40
        // and a label 20 high gives y 110. Without a band, words hang from the anchor's y.
        label->move(twipsToPixels(lefts.at(n - 1)),
            m_bandHeight > 0 ? m_bandTop + (m_bandHeight - height) / 2
                             : twipsToPixels(m_anchor.y()));
        setColour(label, Qt::black);
        label->setAccessibleDescription(QString());
        label->show();
        label->raise();
    }
    // Labels left over from a longer earlier line are hidden rather than deleted, so a later line
    // can reuse them.
    for (int n = count + 1; n < m_labels.size(); ++n)
        m_labels.at(n)->hide();
    // Every shown label was just set black, so the red index goes back to none to match.
    m_redWord = 0;
}

void WordRow::setRedWord(int index)
{
    // This also makes setRedWord(0) do nothing when no word is red.
    if (index == m_redWord)
        return;
    // The red word is also named for assistive tools, which cannot see colours.
    if (QLabel *previous = m_labels.value(m_redWord); previous && m_redWord > 0) {
        setColour(previous, Qt::black);
        previous->setAccessibleDescription(QString());
    }
    if (QLabel *current = m_labels.value(index); current && index > 0) {
        setColour(current, QColor(255, 0, 0));
        current->setAccessibleDescription(CurrentWordDescription);
    }
    m_redWord = index;
}
