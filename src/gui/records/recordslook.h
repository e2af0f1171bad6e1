// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QRect;
class QWidget;

// How the teacher's screens over the records (the class overview, the classes) show their
// captions, fields and lists, from the theme's faces and colours.
class RecordsLook
{
public:
    // The face of the headings, at pixelSize, bold.
    static QFont headingFont(int pixelSize);
    // A heading caption named name over the artwork at place, right to left, its text its
    // accessible name.
    static QLabel *caption(
        const QString &name, const QString &text, const QRect &place, QWidget *parent);
    // A white field (a QLineEdit, a QComboBox: widget) in a soft frame, gold with the keys,
    // greyed when it cannot be used.
    static QString fieldStyle(const char *widget);
    // A list or a table (widget) of the records, with navy headings and a slim scroll bar.
    static QString viewStyle(const char *widget);
};
