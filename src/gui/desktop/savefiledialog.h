// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// Where a file is to be saved, asked in the program's own dialog: its captions in the
// program's language and laid out right to left like every screen, the paths in it keeping their
// own direction, a file name typed with the desktop's layout, in which paths are written.
class SaveFileDialog
{
public:
    // suggested is a file name offered in the home folder; filter names the kind of file
    // ("PDF (*.pdf)") and suffix is added to a name typed without one. Empty when cancelled.
    static QString ask(QWidget *parent, const QString &title, const QString &suggested,
        const QString &filter, const QString &suffix);

    // Gives a save dialog the program's captions and look: right to left, but the folder, the
    // file name and the listed files left to right as the system writes them, and each button
    // as wide as its caption.
    static void arrange(QFileDialog &dialog);
};
