// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printedtable.h"

#include <QDate>

class AssignmentProgressModel;

// A class's assignments on paper: the screen's table, a trainee a row and an assignment a
// column with its summary at the foot, each cell in words, so that it reads on a black and white
// printer; done and late cells are tinted pale besides.
class AssignmentsPrintout
{
public:
    // "واجبات «الصف الخامس أ»، 14/12/2026": the name as the teacher gave it, "الصف" or not.
    static QString title(const QString &className, const QDate &day);
    static PrintedTable table(const AssignmentProgressModel &model);
};
