// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printeddocument.h"
#include "traineereport.h"

#include <QDate>

// The certificate of a trainee who has passed every pass test, by the engine's pass mark: A4
// across, the trainee's name, the date, the lessons passed and the best speed of the trainee's
// pass tests.
class CertificatePrintout : public PrintedDocument
{
public:
    static const QString Title;
    // Why a trainee who has not passed every test gets none: "%1" the name, "%2" the tests passed.
    static const QString Refusal;
    static const QString EnglishRefusal;

    CertificatePrintout(const TraineeReport &report, const QDate &date);

    static bool earnedBy(const TraineeReport &report) { return report.passedEveryTest(); }
    static QString refusalFor(const TraineeReport &report);
    static QString englishRefusalFor(const TraineeReport &report);

    QString title() const override;
    QPageLayout::Orientation orientation() const override { return QPageLayout::Landscape; }
    bool isHandout() const override { return true; }
    int layout(QPainter &painter, const QSizeF &body) override;
    void paintPage(QPainter &painter, int page, const QSizeF &body) override;

private:
    TraineeReport m_report;
    QDate m_date;
};
