// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineepdf.h"

#include "attemptschart.h"
#include "bidi.h"
#include "certificateprintout.h"
#include "pageframe.h"
#include "traineedatabase.h"
#include "traineereport.h"
#include "traineereportprintout.h"

// Opens the trainee records read-only and reads the trainee's report, with no more than
// AttemptsChart::ShownAttempts attempts. It turns each failure into a refusal in Arabic and
// English before anything is written. A found trainee is then written as a report, or as a
// certificate when the report earns one, inside a page frame that carries the records' location
// and the date.
PdfFile::Result TraineePdf::write(const RecordsLocation &records, const QString &trainee,
    const QString &path, Kind kind, const QDate &date)
{
    TraineeDatabase trainees(records);
    trainees.setReadOnlyUse();
    TraineeReport report;
    TraineeDatabase::Lookup lookup = TraineeDatabase::Lookup::NotFound;
    // When the records do not exist, lookup stays NotFound, so the caller hears that there is no
    // such trainee rather than a database failure.
    if (trainees.exists()) {
        lookup = trainees.openTraineeTable()
            ? TraineeReport::read(trainees, trainee, AttemptsChart::ShownAttempts, &report)
            : TraineeDatabase::Lookup::Failed;
    }
    // A failure is checked before NotFound, so the database's own message is given whenever the
    // table could not be opened or read.
    if (lookup == TraineeDatabase::Lookup::Failed)
        return PdfFile::refused(trainees.failureMessage(), trainees.englishFailure());
    const QString location = PageFrame::locationOf(records);
    if (lookup == TraineeDatabase::Lookup::NotFound) {
        return PdfFile::refused(
            QStringLiteral("لا متدرّب باسم %1 في السجلات").arg(Bidi::isolated(trainee)),
            QStringLiteral("no trainee named %1 in the records (%2)").arg(trainee, location));
    }
    const PageFrame frame(location, date);
    if (kind == Kind::Report) {
        TraineeReportPrintout printout(report);
        return PdfFile::write(printout, frame, path);
    }
    // A certificate is only written when earnedBy approves the report; otherwise the refusal says
    // why, in both languages.
    if (!CertificatePrintout::earnedBy(report)) {
        return PdfFile::refused(CertificatePrintout::refusalFor(report),
            CertificatePrintout::englishRefusalFor(report));
    }
    CertificatePrintout printout(report, date);
    return PdfFile::write(printout, frame, path);
}
