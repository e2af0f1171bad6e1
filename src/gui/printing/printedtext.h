// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

// Text on a printed page: the program's Arabic faces at sizes in the page's units (a 96th of an
// inch, whatever the printer's resolution), laid out right to left and wrapped at words.
class PrintedText
{
public:
    static QFont font(int pixelSize, bool bold = true);
    // Titles and headings. In a face whose shaped letters a PDF reader maps back to the letters
    // typed: the screens' heading face is not, and its words would not be found or copied.
    static QFont headingFont(int pixelSize);

    // Draws text right to left in rect, wrapped to its width, at alignment (Qt::AlignRight is
    // the right edge whatever the direction).
    static void draw(QPainter &painter, const QRectF &rect, const QString &text,
        Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter);
    // The height text takes in the painter's font, wrapped to width.
    static qreal height(QPainter &painter, qreal width, const QString &text);
    // The width text takes on one line in the painter's font.
    static qreal width(QPainter &painter, const QString &text);
    // The width of text's widest word in the painter's font: the narrowest it wraps to whole.
    static qreal widestWord(QPainter &painter, const QString &text);
    // The lines draw() breaks text into at width, in the painter's font.
    static QStringList lines(QPainter &painter, qreal width, const QString &text);

    // text kept apart from the text around it, in its own direction (a name from the records).
    static QString isolated(const QString &text);
    // text read left to right inside right-to-left text (a number with its %, a path, a date).
    static QString leftToRight(const QString &text);
};
