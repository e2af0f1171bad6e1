// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

// What assistive tools see of a message box: an alert, which a screen reader speaks as it
// appears, named by its message (the box's accessible name).
class AlertAccessible : public QAccessibleWidget
{
public:
    explicit AlertAccessible(QWidget *box);

    // Makes box an alert for assistive tools, announced each time it shows.
    static void mark(QWidget *box);
};
