// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmentstatedelegate.h"

#include "assignmentcheck.h"
#include "assignmentprogressmodel.h"
#include "theme.h"

#include <QPainter>

// Cells without a state are painted the stock way. Other cells draw their background and selection
// through the style with the text taken out, then the state's shape, then the saved text centred
// in the inset cell.
void AssignmentStateDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant state = index.data(AssignmentProgressModel::StateRole);
    if (state.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's background and selection, without text.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QString text = plain.text;
    plain.text.clear();
    plain.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);

    // Inset 4 across and 3 down on each side: a 100 by 30 cell gives a 92 by 24 shape.
    const QRectF cell = QRectF(option.rect).adjusted(4, 3, -4, -3);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor ink = Theme::Navy;
    switch (AssignmentCheck::State(state.toInt())) {
    case AssignmentCheck::State::Done:
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::Navy);
        painter->drawRoundedRect(cell, 4, 4);
        ink = Qt::white;
        break;
    case AssignmentCheck::State::Late:
        painter->setPen(QPen(Theme::DarkRed, 1.5, Qt::DashLine));
        painter->setBrush(Qt::white);
        // The outline is drawn half a pixel inside the shape's rectangle on each side.
        painter->drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        ink = Theme::DarkRed;
        break;
    // Open draws no shape: only navy words on the row's own background.
    case AssignmentCheck::State::Open:
        break;
    }
    painter->setPen(ink);
    painter->setFont(plain.font);
    painter->drawText(cell, Qt::AlignCenter, text);
    // Pen, brush, font and antialiasing go back as they were before the next cell is painted.
    painter->restore();
}
