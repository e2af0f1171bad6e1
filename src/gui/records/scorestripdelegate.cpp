// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scorestripdelegate.h"

#include "classoverviewmodel.h"
#include "lessonprogress.h"
#include "reportscreen.h"
#include "theme.h"

#include <QPainter>
#include <cmath>

void ScoreStripDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The row's background and selection, without text.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);

    const QVariantList scores = index.data(ClassOverviewModel::ScoresRole).toList();
    if (scores.isEmpty())
        return;
    const int count = int(scores.size());
    const int width = count * CellWidth + (count - 1) * Gap;
    const QRect area = option.rect.adjusted(2, 3, -2, -3);
    const int left = area.center().x() - width / 2;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QFont font = option.font;
    font.setPixelSize(9);
    font.setBold(true);
    painter->setFont(font);
    for (int lesson = 1; lesson <= count; ++lesson) {
        // Lesson 1 first in reading order: at the right.
        const int x = left + (count - lesson) * (CellWidth + Gap);
        const QRectF cell(x, area.top(), CellWidth, area.height());
        const QVariant score = scores.at(lesson - 1);
        if (score.isNull()) {
            painter->setPen(QPen(Theme::Lilac, 1));
            painter->setBrush(QColor(0xF4, 0xF4, 0xFF));
            painter->drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            continue;
        }
        // A pass is a solid cell, a score below the mark a hollow one: told apart without
        // colour, in print and on a screen seen in grey.
        const double value = score.toDouble();
        const bool passed = LessonProgress::passes(value);
        if (passed) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Theme::Navy);
            painter->drawRoundedRect(cell, 3, 3);
        } else {
            painter->setPen(QPen(Theme::Navy, 1, Qt::DashLine));
            painter->setBrush(Qt::white);
            painter->drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        painter->setPen(passed ? ReportScreen::Green : Theme::DarkRed);
        // Whole numbers fit the cell; the table's tip and the screen reader give the decimals.
        painter->drawText(cell, Qt::AlignCenter, QString::number(int(std::floor(value))));
    }
    painter->restore();
}

QSize ScoreStripDelegate::sizeHint(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int count = int(index.data(ClassOverviewModel::ScoresRole).toList().size());
    return QSize(
        count * (CellWidth + Gap) + 6, QStyledItemDelegate::sizeHint(option, index).height());
}
