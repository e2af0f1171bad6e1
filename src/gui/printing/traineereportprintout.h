// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printeddocument.h"
#include "printedtable.h"
#include "traineereport.h"

// A trainee's report on paper: the fourteen pass-test scores, marked as the report screen marks
// them, and the speed and accuracy chart on the first page; the keys' map and the most frequent
// confusions on the second. The chart, the map and the list are drawn by the progress screen's
// own code, from the same records.
class TraineeReportPrintout : public PrintedDocument
{
public:
    static const QString Title;
    static const QString ScoresHeading;
    static const QString ChartHeading;
    static const QString NotTaken;
    static const QString Passed;
    static const QString NotPassed;
    static const QColor PassedFill;
    static const QColor NotPassedFill;

    explicit TraineeReportPrintout(const TraineeReport &report);

    QString title() const override;
    int layout(QPainter &painter, const QSizeF &body) override;
    void paintPage(QPainter &painter, int page, const QSizeF &body) override;

    // The scores as the report prints them: lesson, score, verdict.
    static PrintedTable scoresTable(const TraineeReport &report);

private:
    qreal paintHeading(QPainter &painter, qreal top, qreal width, const QString &text) const;
    void paintFirstPage(QPainter &painter, const QSizeF &body);
    void paintSecondPage(QPainter &painter, const QSizeF &body);

    TraineeReport m_report;
    PrintedTable m_scores;
};
