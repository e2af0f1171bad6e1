// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class PageFrame;
class PrintedDocument;
class QPagedPaintDevice;

// Prints a document on a printer or into a PDF: A4 in the document's orientation, the frame
// around each page's body. The document is laid out in a 96th of an inch, the unit the screens
// are drawn in, so that the progress screen's own widgets print as they show; the page is scaled
// to the device's resolution.
class DocumentPrinter
{
public:
    // The resolution the pages are laid out in.
    static constexpr int Resolution = 96;

    // A4, the program's margins, the document's orientation.
    static void setUp(QPagedPaintDevice &device, const PrintedDocument &document);

    // Paints every page of document on device, which is set up already; false when the device
    // cannot be painted on.
    static bool print(PrintedDocument &document, const PageFrame &frame, QPagedPaintDevice &device);
};
