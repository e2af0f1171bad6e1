// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The text of a PDF as pdftotext reads it back, brought to a form a test compares. pdftotext
// gives each right-to-left run of text in logical order, in an embedding (U+202B ... U+202C), and
// each number inside it in one of its own; but it reads the glyphs as drawn: a shaped letter
// comes back as its presentation form, lam-alef as one ligature, a mark (shadda, tanween) before
// the letter it sits on, a table's cells on lines of their own; and where a right-to-left line
// meets a number, the spaces and the neutral punctuation between them (a colon, brackets, the
// brackets mirrored) move or are lost. So both the text read back and the text expected are
// compared as letters and digits: compatibility normalisation (NFKC) turns presentation forms
// back into the letters typed; marks, the direction controls, every space, colons and brackets
// are dropped. The order of the letters and the digits, which is what a reader reads, is left as
// it is.
inline QString normalisedPdfText(const QString &raw)
{
    const QString normalised = raw.normalized(QString::NormalizationForm_KC);
    QString text;
    text.reserve(normalised.size());
    for (const QChar c : normalised) {
        const bool control = (c >= QChar(0x200E) && c <= QChar(0x200F))
            || (c >= QChar(0x202A) && c <= QChar(0x202E))
            || (c >= QChar(0x2066) && c <= QChar(0x2069));
        const bool neutral
            = c == QLatin1Char(':') || c == QLatin1Char('(') || c == QLatin1Char(')');
        if (!control && !neutral && !c.isSpace() && c.category() != QChar::Mark_NonSpacing)
            text.append(c);
    }
    return text;
}

// pages from first to last (from 1; 0 for the whole file), normalised; empty when pdftotext
// fails.
inline QString pdfText(const QString &path, int first = 0, int last = 0)
{
    QStringList arguments { QStringLiteral("-enc"), QStringLiteral("UTF-8") };
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l")
                  << QString::number(last);
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return normalisedPdfText(QString::fromUtf8(process.readAllStandardOutput()));
}

// The number of pages pdfinfo counts; 0 when it cannot read the file.
inline int pdfPageCount(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { path });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return 0;
    static const QRegularExpression pages(
        QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(process.readAllStandardOutput())).captured(1).toInt();
}
