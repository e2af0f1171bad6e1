// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptexport.h"

#include "attemptcsv.h"
#include "bidi.h"
#include "privatefiles.h"
#include "traineedatabase.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr int ExportStatementLimitMs = 120000;

AttemptExport::Result cannotWrite(const QString &csvPath, const QString &why)
{
    AttemptExport::Result result;
    result.message = QStringLiteral("تعذّرت كتابة الملف") + QStringLiteral("\r\n")
        + Bidi::path(csvPath) + QStringLiteral("\r\n") + why;
    result.englishMessage
        = QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(csvPath), why);
    return result;
}

// A write may take only part of what it was given (a full disk, the user's file-size limit)
// and still report no error: what is left is written again until all of it is in, or until the
// system says why it takes no more.
bool writeAll(QSaveFile &file, const QByteArray &bytes)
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

AttemptExport::Result AttemptExport::toFile(const RecordsLocation &records, const QString &csvPath,
    const AttemptHistory::Filter &filter, const Progress &progress)
{
    Result result;
    TraineeDatabase trainees(records);
    trainees.setReadOnlyUse();
    AttemptHistory history(trainees);
    // Every attempt of a class may take the server a while to read.
    trainees.setStatementLimit(ExportStatementLimitMs);
    // Opening a missing file would make one: with no records there is nothing to read.
    const bool kept = trainees.exists();
    int total = 0;
    if (kept && (!trainees.openTraineeTable() || !history.count(filter, &total))) {
        result.message = trainees.failureMessage();
        result.englishMessage = trainees.englishFailure();
        return result;
    }

    QSaveFile file(csvPath);
    // Unbuffered, with the lines gathered here a chunk at a time: each write reaches the system
    // here, and its refusal, with the system's reason, is seen here, not in a flush at the commit.
    // A new export holds every pupil's attempts: it is the teacher's alone until they share it.
    if (!PrivateFiles::openForOwner(file, QIODevice::WriteOnly | QIODevice::Unbuffered)
        || !writeAll(file, AttemptCsv::header()))
        return cannotWrite(csvPath, file.errorString());
    if (progress && !progress(0, total)) {
        result.cancelled = true;
        return result;
    }
    if (kept) {
        constexpr qsizetype ChunkBytes = 1 << 16;
        QByteArray chunk;
        chunk.reserve(ChunkBytes + 4096);
        bool written = true;
        const bool read = history.forEach(filter, [&](const AttemptHistory::Entry &entry) {
            chunk += AttemptCsv::line(entry).toUtf8();
            chunk += "\r\n";
            if (chunk.size() >= ChunkBytes) {
                written = writeAll(file, chunk);
                chunk.clear();
            }
            if (!written)
                return false;
            ++result.attempts;
            if (progress && !progress(result.attempts, std::max(total, result.attempts))) {
                result.cancelled = true;
                return false;
            }
            return true;
        });
        if (written && read && !result.cancelled)
            written = writeAll(file, chunk);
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
    // Without a commit the file written so far goes, and the earlier one stays.
    if (!file.commit())
        return cannotWrite(csvPath, file.errorString());
    result.done = true;
    return result;
}
