// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "attempthistory.h"
#include "recordslocation.h"
#include "traineedatabase.h"

#include <QFile>
#include <QFileInfo>

// The attempts the history holds for a trainee, read with a connection of the test's own.
inline QVector<AttemptHistory::Entry> keptAttempts(
    const RecordsLocation &records, const QString &trainee)
{
    TraineeDatabase trainees(records);
    if (!trainees.exists())
        return {};
    AttemptHistory history(trainees);
    QVector<AttemptHistory::Entry> entries;
    if (!trainees.openTraineeTable() || !history.read(trainee, &entries))
        qWarning() << "cannot read the history:" << trainees.failureMessage();
    return entries;
}

inline QVector<AttemptHistory::Entry> keptAttempts(
    const QString &recordsFolder, const QString &trainee)
{
    return keptAttempts(RecordsLocation::inFolder(recordsFolder), trainee);
}

// Marks the trainee file as one that may only be read. Its permissions do not bind root, who
// runs the tests on some machines: the file's header tells the engine instead.
inline bool makeReadOnly(const QString &path)
{
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup))
        return false;
    if (QFileInfo(path).isWritable()) {
        QFile header(path);
        if (!header.open(QIODevice::ReadWrite) || !header.seek(18))
            return false;
        return header.write("\x03", 1) == 1;
    }
    return true;
}
