#include "attemptexport.h"

#include "attemptcsv.h"
#include "attempthistory.h"
#include "traineedatabase.h"

#include <QDir>
#include <QSaveFile>

namespace {

// The path stays left-to-right inside the Arabic message.
QString embeddedPath(const QString &path)
{
    return QChar(0x202A) + QDir::toNativeSeparators(path) + QChar(0x202C);
}

} // namespace

AttemptExport::Result AttemptExport::toFile(const QString &recordsFolder, const QString &csvPath)
{
    return toFile(RecordsLocation::inFolder(recordsFolder), csvPath);
}

AttemptExport::Result AttemptExport::toFile(const RecordsLocation &records, const QString &csvPath)
{
    Result result;
    QVector<AttemptHistory::Entry> entries;
    TraineeDatabase trainees(records);
    // Opening a missing file would make one: with no records there is nothing to read.
    if (trainees.exists()) {
        AttemptHistory history(trainees);
        if (!trainees.OpenTraineeTable() || !history.readAll(&entries)) {
            result.message = trainees.failureMessage();
            result.englishMessage = trainees.englishFailure();
            return result;
        }
    }

    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(AttemptCsv::document(entries)) < 0
        || !file.commit()) {
        result.message = QStringLiteral("تعذّرت كتابة الملف") + QStringLiteral("\r\n")
            + embeddedPath(csvPath) + QStringLiteral("\r\n") + file.errorString();
        result.englishMessage = QStringLiteral("cannot write %1: %2")
                                    .arg(QDir::toNativeSeparators(csvPath), file.errorString());
        return result;
    }
    result.done = true;
    result.attempts = int(entries.size());
    return result;
}
