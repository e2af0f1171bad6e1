// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptstatistics.h"

#include <QLabel>

// The trainee's most frequent confusions, grouped by why they happen (ConfusionGroups): the
// letter families first, then keys that are neighbours, then the rest. Each line reads
// "ه بدل ة (3)": ه typed three times in place of ة.
class ConfusionList : public QLabel
{
    Q_OBJECT
public:
    static const QString NoConfusions;
    static const QString NeighbouringKeysTitle;
    static const QString OtherTitle;
    static const QString Heading;
    // The most frequent confusions listed, or as many of them as the list's height holds.
    static constexpr int Listed = 6;

    explicit ConfusionList(QWidget *parent);

    void setStatistics(const AttemptStatistics &keys);

    // The lines shown, titles and confusions, in order, as plain text.
    QStringList lines() const { return m_lines; }

    // A key as the list names it: its character (a mark on a dotted circle), or the name of the
    // space bar, Enter or Backspace.
    static QString keyName(QChar c);
    static QString familyTitle(const QString &letters);
    static QString confusionLine(const AttemptStatistics::Count &confusion);
    // The list of confusions as the label shows it, and its lines as plain text into lines.
    static QString html(
        const QVector<AttemptStatistics::Count> &confusions, QStringList *lines = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showConfusions(const QVector<AttemptStatistics::Count> &confusions);

    AttemptStatistics m_statistics;
    QStringList m_lines;
};
