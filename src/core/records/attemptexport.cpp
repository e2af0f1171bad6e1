#include "attemptexport.h"

#include "attemptcsv.h"
#include "attempthistory.h"
#include "traineedatabase.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr int ExportStatementLimitMs = 120000;

// The path stays left-to-right inside the Arabic message.
QString embeddedPath(const QString &path)
{
    return QChar(0x202A) + QDir::toNativeSeparators(path) + QChar(0x202C);
}

// A write may take only part of what it was given (a full disk, the user's file-size limit)
// and still report no error: what is left is written again until all of it is in, or until the
// system says why it takes no more.
bool writeWhole(QSaveFile &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
        if (taken <= 0)
            return false;
        written += taken;
    }
    return true;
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
    // Every attempt of a class may take the server a while to read.
    trainees.setStatementLimit(ExportStatementLimitMs);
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
    // Unbuffered, so that each write reaches the system here and its refusal, with the system's
    // reason, is seen here, not in a flush at the commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !writeWhole(file, AttemptCsv::document(entries)) || !file.commit()) {
        // Without a commit the file written so far goes, and the earlier one stays.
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
