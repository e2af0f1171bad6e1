// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QWidget;

// The order of the Tab key on a screen: the order in which an Arabic reader meets its controls,
// row by row from the top, and right to left within a row. Controls whose heights overlap are
// in one row.
namespace ReadingOrder {

// The children of screen that Tab stops at, in reading order.
QList<QWidget *> of(const QWidget *screen);

// Chains the screen and its controls, in reading order unless given another, for Tab and
// Shift+Tab.
void apply(QWidget *screen);
void apply(QWidget *screen, const QList<QWidget *> &controls);

} // namespace ReadingOrder
