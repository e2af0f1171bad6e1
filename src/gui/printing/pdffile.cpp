// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdffile.h"

#include "bidi.h"
#include "documentprinter.h"
#include "pageframe.h"
#include "printeddocument.h"
#include "privatefiles.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

PdfFile::Result failed(const QString &path, const QString &reason)
{
    const QString shown = QDir::toNativeSeparators(path);
    return PdfFile::refused(
        QStringLiteral("تعذّر حفظ الملف %1: %2").arg(Bidi::leftToRightIsolated(shown), reason),
        QStringLiteral("cannot write %1: %2").arg(shown, reason));
}

} // namespace

PdfFile::Result PdfFile::refused(const QString &message, const QString &englishMessage)
{
    Result result;
    result.message = message;
    result.englishMessage = englishMessage;
    return result;
}

PdfFile::Result PdfFile::write(
    PrintedDocument &document, const PageFrame &frame, const QString &path)
{
    // The pages are made in memory first: the write to the disk is then one piece, whose every
    // refusal is seen with the system's reason.
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pages);
        writer.setTitle(document.title());
        writer.setCreator(PageFrame::ProgramName);
        writer.setResolution(DocumentPrinter::Resolution);
        DocumentPrinter::setUp(writer, document);
        if (!DocumentPrinter::print(document, frame, writer))
            return failed(path, QStringLiteral("the pages could not be drawn"));
    }

    QSaveFile file(path);
    // Unbuffered: each write reaches the system here, and its refusal is seen here, not in a
    // flush at the commit. A write may take only part of what it was given (a full disk, the
    // user's file-size limit) and report no error: the rest is written again until the system
    // says why it takes no more.
    // A pupil's results: a new file is its maker's alone until they share it.
    if (!PrivateFiles::openForOwner(file, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(path, file.errorString());
    const QByteArray &bytes = pages.data();
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0)
            return failed(path, file.errorString());
        written += taken;
    }
    // Without a commit the part written goes, and the earlier file stays.
    if (!file.commit())
        return failed(path, file.errorString());
    Result result;
    result.done = true;
    return result;
}
