// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QWidget;

// What a dialog of Qt's own (the save dialog, the print dialog) is given so that its Arabic
// captions and its paths read as on the program's screens.
class DialogFitting
{
public:
    // Each button of the dialog's button boxes shows its caption alone, centred, with room each
    // side: beside the style's icons, right to left, an Arabic caption was set against the
    // button's edge and cut there ("ألغ").
    static void fitButtons(QWidget &dialog);
    // A field that shows a path or a file name lays it out left to right, as the system writes
    // it, even when it begins with an Arabic letter; what is typed in it is left as typed.
    static void showLeftToRight(QLineEdit &field);
};
