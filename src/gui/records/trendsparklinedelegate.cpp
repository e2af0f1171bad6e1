// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trendsparklinedelegate.h"

#include "classoverviewmodel.h"
#include "theme.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

void TrendSparklineDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The cell's background, selection and focus are drawn by the style as usual; the text is
    // cleared so only the line shows over them.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);

    const QVariantList speeds = index.data(ClassOverviewModel::TrendRole).toList();
    if (speeds.isEmpty())
        return;
    // The speeds' range sets the vertical scale, so even a small change spans the cell's full
    // height.
    int lowest = speeds.constFirst().toInt();
    int highest = lowest;
    for (const QVariant &speed : speeds) {
        lowest = std::min(lowest, speed.toInt());
        highest = std::max(highest, speed.toInt());
    }
    // The line is kept 8 px from the sides and 5 px from the top and bottom.
    const QRectF area = QRectF(option.rect).adjusted(8, 5, -8, -5);
    const int count = int(speeds.size());
    const auto point = [&](int i) {
        // Read right to left, as the progress screen's chart: the latest at the left.
        const double x
            = count == 1 ? area.center().x() : area.right() - area.width() * i / (count - 1);
        // If every speed is equal, the points sit at mid-height rather than dividing by zero; for
        // speeds 40, 50 and 60, the 50 sits halfway up.
        const double share
            = highest == lowest ? 0.5 : double(speeds.at(i).toInt() - lowest) / (highest - lowest);
        return QPointF(x, area.bottom() - share * area.height());
    };

    // Saving and restoring keeps the antialiasing, pen and brush from carrying over to the next
    // cell painted.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath line(point(0));
    for (int i = 1; i < count; ++i)
        line.lineTo(point(i));
    painter->setPen(QPen(Theme::SoftFrame, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(line);
    // The dot's colour compares the last speed with the first: higher is the passed badge's green,
    // lower is dark red, and equal is navy.
    const int change = speeds.constLast().toInt() - speeds.constFirst().toInt();
    const QColor latest = change > 0 ? Theme::PassedBadge
        : change < 0                 ? Theme::DarkRed
                                     : Theme::Navy;
    painter->setPen(Qt::NoPen);
    painter->setBrush(latest);
    painter->drawEllipse(point(count - 1), 2.6, 2.6);
    painter->restore();
}
