// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class PageFrame;
class PrintedDocument;

// A printout written as a PDF file: whole or not at all. The file is written beside its place
// and put there only once it is complete, so that a write that fails (a full disk, a folder
// that cannot be written) leaves the file that was there before.
class PdfFile
{
public:
    struct Result
    {
        bool done = false;
        // What went wrong, in Arabic for the screens and in English for the command line.
        QString message;
        QString englishMessage;
    };

    static Result write(PrintedDocument &document, const PageFrame &frame, const QString &path);

    // A printout that was not made, for the reason given in both languages.
    static Result refused(const QString &message, const QString &englishMessage);
};
