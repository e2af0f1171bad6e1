// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QWidget;

// The arrow keys between the controls of a group: the controls beside one another on the same
// screen, in one column for Up and Down, in one row for Left and Right. An arrow at the end of
// a group goes nowhere; Tab leaves it.
namespace ArrowNavigation {

// The control the arrow key would move to from control, or nullptr.
QWidget *neighbour(const QWidget *control, int key);

// Moves the focus for an arrow key and accepts the event; leaves any other event alone.
bool handle(QWidget *control, QKeyEvent *event);

} // namespace ArrowNavigation
