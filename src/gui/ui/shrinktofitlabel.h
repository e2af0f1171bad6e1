// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>

// A label laid out for a narrow Arabic face: its design size is kept where the caption fits,
// and lowered just enough where our wider substitute face would otherwise be clipped. A single
// line that is taller than the label grows the label about its middle instead, so descenders and
// marks stay visible while the caption stays where it was designed.
class ShrinkToFitLabel : public QLabel
{
    Q_OBJECT
public:
    ShrinkToFitLabel(
        const QString &name, const QRect &geometry, const QFont &designFont, QWidget *parent);

    void setCaption(const QString &caption);

private:
    void fit();

    QFont m_designFont;
    QRect m_designGeometry;
};
