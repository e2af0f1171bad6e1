// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;
class QRect;

// The ring that shows which control the keyboard is on: a gold band with a navy edge inside the
// control's own rectangle, rounded like the drawn buttons it surrounds.
namespace FocusRing {

void paint(QPainter &painter, const QRect &area);

} // namespace FocusRing
