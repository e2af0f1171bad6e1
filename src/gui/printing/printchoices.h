// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class PageFrame;
class PrintedDocument;
class QPrintDialog;
class QPrinter;
class QWidget;

// What a screen that prints offers the teacher, the same on every such screen: the printer asked
// for in the desktop's print dialog, or a PDF saved where the save dialog says. Each returns what
// to tell the teacher afterwards, or nothing when there is nothing to tell (the dialog was
// cancelled, the pages went to the printer); the screen tells it in its own message box.
class PrintChoices
{
public:
    static const QString PrintCaption;
    static const QString SavePdfCaption;
    static const QString SavedMessage;
    static const QString PrintFailedMessage;

    // Where a PDF goes, asked of the teacher; empty when cancelled. Tests answer instead.
    using SavePathAsker = std::function<QString(QWidget *parent, const QString &suggested)>;
    // The printer, set up by the teacher in the print dialog; false when cancelled.
    using PrinterAsker = std::function<bool(QPrinter &printer, QWidget *parent)>;

    static QString askSavePath(QWidget *parent, const QString &suggested);
    static bool askPrinter(QPrinter &printer, QWidget *parent);
    // The print dialog in the program's direction, its buttons' captions whole and the file a
    // printer to PDF writes read left to right.
    static void arrange(QPrintDialog &dialog);

    static QString print(PrintedDocument &document, const PageFrame &frame, QWidget *parent,
        const PrinterAsker &askPrinter);
    static QString savePdf(PrintedDocument &document, const PageFrame &frame, QWidget *parent,
        const QString &suggested, const SavePathAsker &askSavePath);

    // A file name offered for what is printed ("تقرير", "شهادة") of whom, without what a file
    // name cannot hold.
    static QString fileName(const QString &what, const QString &whose);
};
