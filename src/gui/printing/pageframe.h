// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

class QPainter;
class QRectF;
class RecordsLocation;

// What every printed page carries around its body: at the top the program's name, the records
// the page was printed from, the date and a rule; at the bottom the page's number.
class PageFrame
{
public:
    static const QString ProgramName;
    // "صفحة 1 من 3"
    static const QString PageNumber;

    PageFrame(const QString &location, const QDate &date);

    // The records as the header names them: the file's path, or the server's address without
    // its password.
    static QString locationOf(const RecordsLocation &records);

    QRectF body(const QRectF &page) const;
    // The frame of page number of count; a handout's without the records and the number.
    void paint(QPainter &painter, const QRectF &page, int number, int count, bool handout) const;

private:
    QString m_location;
    QDate m_date;
};
