// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A label whose text is the design's own characters, as assistive tools read them, and which
// draws every mark that has no letter under it on a dotted circle, so that it shows.
class MarkedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MarkedLabel(QWidget *parent);

    // The text as drawn.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
