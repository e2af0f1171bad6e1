// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "litoverlay.h"

#include <QColor>

// A filled rectangle or circle, lit when the trainee must look at it: the space-bar mark and the
// fingertip dots.
class ShapeMark : public LitOverlay
{
    Q_OBJECT
public:
    enum class Form { Rectangle, Circle };

    ShapeMark(const QString &name, Form form, const QRect &geometry, const QColor &fill,
        const QColor &border, QWidget *parent);

protected:
    void paintLook(QPainter &painter) const override;

private:
    Form m_form;
    QColor m_fill;
    QColor m_border;
};
