// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progresschart.h"

#include "theme.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

const QString ProgressChart::SpeedName = QStringLiteral("السرعة الصافية (حرف في الدقيقة)");
const QString ProgressChart::AccuracyName = QStringLiteral("الدقة %");
const QString ProgressChart::TargetName = QStringLiteral("السرعة المستهدفة");

namespace {

const QColor SpeedColour = Theme::NavyShine;
const QColor AccuracyColour(0x1E, 0x9E, 0x4A);
const QColor TargetColour(0xC8, 0x0E, 0x0E);
const QColor GridColour(0xD8, 0xD8, 0xF4);

QLineSeries *lineSeries(const QString &name, const QColor &colour, Qt::PenStyle style)
{
    auto *series = new QLineSeries;
    series->setName(name);
    QPen pen(colour, 2.5, style);
    pen.setCapStyle(Qt::RoundCap);
    series->setPen(pen);
    return series;
}

// The numbers of a scale in the face of the program's other numbers, which is far shorter than
// the Arabic one and leaves the plot its room.
QFont numberFont()
{
    QFont font(Theme::MsSansSerif);
    font.setPointSizeF(8.25);
    return font;
}

void styleAxis(QValueAxis *axis, const QString &title, const QColor &colour)
{
    // The legend names the lines and their units: only the attempts' scale needs a title.
    if (!title.isEmpty()) {
        axis->setTitleText(title);
        axis->setTitleFont(Theme::font(Theme::ArabicTransparent, 8.25, true));
        axis->setTitleBrush(colour);
    }
    axis->setLabelsFont(numberFont());
    axis->setLabelsColor(colour);
    axis->setLinePenColor(colour);
    axis->setGridLineColor(GridColour);
    axis->setLabelFormat(QStringLiteral("%d"));
}

// A round number at or above value for the top of a scale.
double roundedUp(double value, double step)
{
    return std::max(step, std::ceil(value / step) * step);
}

} // namespace

ProgressChart::ProgressChart(QWidget *parent)
    : QChartView(parent)
{
    setObjectName(QStringLiteral("ProgressChart"));
    setAccessibleName(QStringLiteral("السرعة والدقة في المحاولات"));
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent;"));

    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(Theme::font(Theme::ArabicTransparent, 9, true));
    chart->legend()->setLabelColor(Theme::Navy);
    // The legend reads from the right, as the screen does.
    chart->legend()->setReverseMarkers(true);
    setChart(chart);

    m_speed = lineSeries(SpeedName, SpeedColour, Qt::SolidLine);
    m_speed->setPointsVisible(true);
    m_accuracy = lineSeries(AccuracyName, AccuracyColour, Qt::SolidLine);
    m_accuracy->setPointsVisible(true);
    m_target = lineSeries(TargetName, TargetColour, Qt::DashLine);
    // A single attempt makes no line: its target still shows as a point.
    m_target->setPointsVisible(true);
    m_target->setMarkerSize(5);
    for (QLineSeries *series : { m_speed, m_accuracy, m_target })
        chart->addSeries(series);

    m_attemptAxis = new QValueAxis;
    styleAxis(m_attemptAxis, QStringLiteral("المحاولة"), Theme::Navy);
    m_attemptAxis->setReverse(true);
    m_attemptAxis->setTickType(QValueAxis::TicksDynamic);
    m_attemptAxis->setTickAnchor(1);
    m_speedAxis = new QValueAxis;
    styleAxis(m_speedAxis, QString(), SpeedColour);
    m_accuracyAxis = new QValueAxis;
    styleAxis(m_accuracyAxis, QString(), AccuracyColour);
    m_accuracyAxis->setGridLineVisible(false);
    chart->addAxis(m_attemptAxis, Qt::AlignBottom);
    chart->addAxis(m_speedAxis, Qt::AlignRight);
    chart->addAxis(m_accuracyAxis, Qt::AlignLeft);
    for (QLineSeries *series : { m_speed, m_target }) {
        series->attachAxis(m_attemptAxis);
        series->attachAxis(m_speedAxis);
    }
    m_accuracy->attachAxis(m_attemptAxis);
    m_accuracy->attachAxis(m_accuracyAxis);
    setAttempts({});
}

void ProgressChart::setAttempts(const QVector<Point> &attempts)
{
    const int first = std::max(0, int(attempts.size()) - ShownAttempts);
    QList<QPointF> speed;
    QList<QPointF> accuracy;
    QList<QPointF> target;
    double highest = 0.0;
    double lowest = 0.0;
    double leastAccuracy = 100.0;
    for (int index = first; index < attempts.size(); ++index) {
        const Point &attempt = attempts.at(index);
        const double x = attempt.number;
        speed << QPointF(x, attempt.netLettersPerMinute);
        accuracy << QPointF(x, attempt.accuracyPercent);
        highest = std::max(highest, attempt.netLettersPerMinute);
        lowest = std::min(lowest, attempt.netLettersPerMinute);
        leastAccuracy = std::min(leastAccuracy, attempt.accuracyPercent);
        // The game is measured against no target: the line passes over it.
        if (attempt.targetSpeed) {
            target << QPointF(x, *attempt.targetSpeed);
            highest = std::max(highest, *attempt.targetSpeed);
        }
    }
    m_speed->replace(speed);
    m_accuracy->replace(accuracy);
    m_target->replace(target);

    const double from = speed.isEmpty() ? 1 : speed.constFirst().x();
    const double to = speed.isEmpty() ? 1 : speed.constLast().x();
    // One attempt alone still gets a little room on each side.
    m_attemptAxis->setRange(from - 0.5, to + 0.5);
    m_attemptAxis->setTickInterval(std::max(1.0, std::ceil((to - from + 1) / 10.0)));
    // Four steps of a round size; a net speed below nothing (more errors than letters) takes the
    // scale below 0, in steps of its own.
    m_speedAxis->setTickCount(5);
    m_speedAxis->setRange(lowest < 0 ? lowest : 0, roundedUp(highest * 1.1, 40));
    if (lowest < 0)
        m_speedAxis->applyNiceNumbers();
    // Accuracy lies near the top: the scale starts low enough to show its changes, at a
    // multiple of 20 so that its four steps are round.
    m_accuracyAxis->setTickCount(5);
    m_accuracyAxis->setRange(std::clamp(std::floor((leastAccuracy - 5) / 20) * 20, 0.0, 80.0), 100);
}
