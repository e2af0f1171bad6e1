// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogfitting.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

void DialogFitting::fitButtons(QWidget &dialog)
{
    for (QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
        for (QPushButton *button : box->findChildren<QPushButton *>()) {
            button->setIcon(QIcon());
            button->setMinimumWidth(
                button->sizeHint().width() + 2 * button->fontMetrics().averageCharWidth());
        }
    }
}

void DialogFitting::showLeftToRight(QLineEdit &field)
{
    field.setLayoutDirection(Qt::LeftToRight);
    // A line edit lays its text out in the direction of the text's first letter, whatever the
    // widget's; the key a desktop sends for Ctrl+Left Shift, its own way to choose, holds it left
    // to right.
    QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &leftToRight);
}
