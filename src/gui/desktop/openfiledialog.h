// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// Which file is to be read, asked in the program's own dialog, laid out as the save dialog is
// (SaveFileDialog::arrange): right to left, the paths left to right.
class OpenFileDialog
{
public:
    // filter names the kinds of file offered ("CSV (*.csv)"); the dialog opens in the home
    // folder. Empty when cancelled.
    static QString ask(QWidget *parent, const QString &title, const QString &filter);
};
