// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printchoices.h"

#include "bidi.h"
#include "dialogfitting.h"
#include "documentprinter.h"
#include "pdffile.h"
#include "printeddocument.h"
#include "savefiledialog.h"
#include "traineename.h"

#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

const QString PrintChoices::PrintCaption = QStringLiteral("طباعة");
const QString PrintChoices::SavePdfCaption = QStringLiteral("حفظ PDF");
const QString PrintChoices::SavedMessage = QStringLiteral("حُفظ الملف");
const QString PrintChoices::PrintFailedMessage
    = QStringLiteral("تعذّرت الطباعة على الطابعة المختارة");

// The dialog filters for PDF files and is given "pdf" as the suffix.
QString PrintChoices::askSavePath(QWidget *parent, const QString &suggested)
{
    return SaveFileDialog::ask(
        parent, SavePdfCaption, suggested, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
}

bool PrintChoices::askPrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    // The dialog is arranged before exec(), so it opens already in the program's direction.
    arrange(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void PrintChoices::arrange(QPrintDialog &dialog)
{
    dialog.setWindowTitle(PrintCaption);
    dialog.setLayoutDirection(Qt::RightToLeft);
    DialogFitting::fitButtons(dialog);
    // The file a printer to PDF writes, a path.
    if (auto *file = dialog.findChild<QLineEdit *>(QStringLiteral("filename")))
        DialogFitting::showLeftToRight(*file);
}

QString PrintChoices::print(PrintedDocument &document, const PageFrame &frame, QWidget *parent,
    const PrinterAsker &askPrinter)
{
    // The document's page size and orientation are set before the dialog is asked, so the dialog
    // opens with A4 and the document's orientation.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(document.title());
    DocumentPrinter::setUp(printer, document);
    // A cancel returns the same empty string as a successful print: in both cases there is nothing
    // to tell.
    if (!askPrinter(printer, parent))
        return {};
    // The message comes only when DocumentPrinter::print fails: the painter could not begin or
    // end, or a new page was refused.
    return DocumentPrinter::print(document, frame, printer) ? QString() : PrintFailedMessage;
}

QString PrintChoices::savePdf(PrintedDocument &document, const PageFrame &frame, QWidget *parent,
    const QString &suggested, const SavePathAsker &askSavePath)
{
    const QString path = askSavePath(parent, suggested);
    // An empty path means the save dialog was cancelled, and nothing is written.
    if (path.isEmpty())
        return {};
    const PdfFile::Result result = PdfFile::write(document, frame, path);
    // Only the Arabic message goes back to the screen; englishMessage is not used here.
    if (!result.done)
        return result.message;
    // On success the saved message and the path are returned with the path on a second line after
    // "\r\n", the path passed through Bidi::path.
    return SavedMessage + QStringLiteral("\r\n") + Bidi::path(path);
}

QString PrintChoices::fileName(const QString &what, const QString &whose)
{
    // A name that comes out of trimming as "a/b" becomes "a-b", so the result is what +
    // "-a-b.pdf".
    QString name = TraineeName::trimmed(whose);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return what + QLatin1Char('-') + name + QStringLiteral(".pdf");
}
