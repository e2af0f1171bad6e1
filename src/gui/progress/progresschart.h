// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attemptschart.h"

#include <QChartView>

class QLineSeries;
class QValueAxis;

// The trainee's net speed and accuracy over the attempts kept, with the target speed each was
// measured against as a line of its own. The attempts run from right to left, as the screen
// reads: the first on the right, the latest on the left; the speed's scale stands on the right.
class ProgressChart : public QChartView, public AttemptsChart
{
    Q_OBJECT
public:
    static const QString SpeedName;
    static const QString AccuracyName;
    static const QString TargetName;
    explicit ProgressChart(QWidget *parent);

    QWidget *widget() override { return this; }
    void setAttempts(const QVector<Point> &attempts) override;

    QLineSeries *speedSeries() const { return m_speed; }
    QLineSeries *accuracySeries() const { return m_accuracy; }
    QLineSeries *targetSeries() const { return m_target; }

private:
    QLineSeries *m_speed;
    QLineSeries *m_accuracy;
    QLineSeries *m_target;
    QValueAxis *m_attemptAxis;
    QValueAxis *m_speedAxis;
    QValueAxis *m_accuracyAxis;
};
