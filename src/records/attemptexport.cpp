/*
 * Writes every kept attempt of every trainee to a CSV file. The outcome is reported both as an
 * Arabic message and as an English one. The trainee records are opened only when the records file
 * already exists, so with no file the export has no rows. QSaveFile replaces the target only on
 * commit, so a failed export leaves any earlier file unchanged.
 */
#include "attemptexport.h"

#include "attemptcsv.h"
#include "attempthistory.h"
#include "caseinsensitivepath.h"
#include "traineedatabase.h"

#include <QDir>
#include <QSaveFile>

namespace {

// The path stays left-to-right inside the Arabic message.
QString embeddedPath(const QString &path)
{
    // The path is wrapped between U+202A, left-to-right embedding, and U+202C, pop directional
    // formatting.
    return QChar(0x202A) + QDir::toNativeSeparators(path) + QChar(0x202C);
}

// Failures without a phrase of their own read as "cannot be read".
QString englishReason(TraineeDatabase::Failure failure)
{
    switch (failure) {
    case TraineeDatabase::Failure::NotOurs:
        return QStringLiteral("is not a trainee file of this program");
    case TraineeDatabase::Failure::Damaged:
        return QStringLiteral("is damaged");
    case TraineeDatabase::Failure::Busy:
        return QStringLiteral("is in use by another program; try again in a moment");
    case TraineeDatabase::Failure::None:
    case TraineeDatabase::Failure::CannotCreate:
    case TraineeDatabase::Failure::CannotRead:
    case TraineeDatabase::Failure::CannotSave:
        break;
    }
    return QStringLiteral("cannot be read");
}

} // namespace

AttemptExport::Result AttemptExport::toFile(const QString &recordsFolder, const QString &csvPath)
{
    Result result;
    QVector<AttemptHistory::Entry> entries;
    // Opening a missing file would make one: with no records there is nothing to read.
    if (CaseInsensitivePath::resolve(TraineeDatabase::FileName, recordsFolder).exists) {
        TraineeDatabase trainees(recordsFolder);
        AttemptHistory history(trainees);
        // A failure either to open the table or to read the history is reported through the
        // database's own failure and message.
        if (!trainees.OpenTraineeTable() || !history.readAll(&entries)) {
            result.message = trainees.failureMessage();
            result.englishMessage = QStringLiteral("the trainee records %1 %2")
                                        .arg(QDir::toNativeSeparators(trainees.filePath()),
                                            englishReason(trainees.failure()));
            return result;
        }
    }

    QSaveFile file(csvPath);
    // The export fails if opening, writing or committing fails. Entries left empty still give a
    // document from AttemptCsv.
    if (!file.open(QIODevice::WriteOnly) || file.write(AttemptCsv::document(entries)) < 0
        || !file.commit()) {
        result.message = QStringLiteral("تعذّرت كتابة الملف") + QStringLiteral("\r\n")
            + embeddedPath(csvPath) + QStringLiteral("\r\n") + file.errorString();
        result.englishMessage = QStringLiteral("cannot write %1: %2")
                                    .arg(QDir::toNativeSeparators(csvPath), file.errorString());
        return result;
    }
    result.done = true;
    // The count is the number of attempts written, which is 0 when there was no records file.
    result.attempts = int(entries.size());
    return result;
}
