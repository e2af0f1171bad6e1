#include "attemptexport.h"

#include "attemptcsv.h"
#include "traineedatabase.h"

#include <QDir>
#include <QSaveFile>

namespace {

// The path stays left-to-right inside the Arabic message.
QString embeddedPath(const QString &path)
{
    return QChar(0x202A) + QDir::toNativeSeparators(path) + QChar(0x202C);
}

AttemptExport::Result cannotWrite(const QString &csvPath, const QString &why)
{
    AttemptExport::Result result;
    result.message = QStringLiteral("تعذّرت كتابة الملف") + QStringLiteral("\r\n")
        + embeddedPath(csvPath) + QStringLiteral("\r\n") + why;
    result.englishMessage
        = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(csvPath), why);
    return result;
}

bool writeAll(QSaveFile &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}

} // namespace

AttemptExport::Result AttemptExport::toFile(const QString &recordsFolder, const QString &csvPath)
{
    return toFile(RecordsLocation::inFolder(recordsFolder), csvPath);
}

AttemptExport::Result AttemptExport::toFile(const RecordsLocation &records, const QString &csvPath,
    const AttemptHistory::Filter &filter, const Progress &progress)
{
    Result result;
    TraineeDatabase trainees(records);
    trainees.setReadOnlyUse();
    AttemptHistory history(trainees);
    // Opening a missing file would make one: with no records there is nothing to read.
    const bool kept = trainees.exists();
    int total = 0;
    if (kept && (!trainees.OpenTraineeTable() || !history.count(filter, &total))) {
        result.message = trainees.failureMessage();
        result.englishMessage = trainees.englishFailure();
        return result;
    }

    QSaveFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly) || !writeAll(file, AttemptCsv::header()))
        return cannotWrite(csvPath, file.errorString());
    if (progress && !progress(0, total)) {
        result.cancelled = true;
        return result;
    }
    if (kept) {
        bool written = true;
        const bool read = history.forEach(filter, [&](const AttemptHistory::Entry &entry) {
            written = writeAll(file, AttemptCsv::line(entry).toUtf8() + "\r\n");
            if (!written)
                return false;
            ++result.attempts;
            if (progress && !progress(result.attempts, std::max(total, result.attempts))) {
                result.cancelled = true;
                return false;
            }
            return true;
        });
        if (!written)
            return cannotWrite(csvPath, file.errorString());
        // The save file is dropped with what it holds: the file that was there stays.
        if (result.cancelled || !read) {
            result.attempts = 0;
            if (!read) {
                result.message = trainees.failureMessage();
                result.englishMessage = trainees.englishFailure();
            }
            return result;
        }
    }
    if (!file.commit())
        return cannotWrite(csvPath, file.errorString());
    result.done = true;
    return result;
}
