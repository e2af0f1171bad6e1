// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QLabel;

// The screens give their captions the sizes they were designed with, in fonts that were wider
// and taller than the ones that stand in for them here. A caption that would overflow its room
// is set a little smaller instead, never below a legible share of its designed size.
class LabelFit
{
public:
    // Shrinks the label's font until its text fits room (for a word-wrapped label: wrapped to
    // room's width). Returns whether it fits.
    static bool shrinkToFit(QLabel *label, const QSize &room, qreal smallestShare = 0.6);
};
