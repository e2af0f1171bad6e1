// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "traineefile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Every SQLite database file starts with these sixteen bytes.
const QByteArray SqliteHeader("SQLite format 3\0", 16);
// And every rollback journal of the engine with these eight.
const QByteArray JournalHeader("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8);

QByteArray head(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(size);
}

} // namespace

TraineeFile::Kind TraineeFile::classify(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Kind::Missing;
    if (!info.isFile())
        return Kind::Foreign;
    if (info.size() == 0)
        return Kind::Empty;
    if (head(path, SqliteHeader.size()) == SqliteHeader)
        return Kind::Sqlite;
    const QString journal = path + QStringLiteral("-journal");
    if (QFileInfo(journal).isFile() && head(journal, JournalHeader.size()) == JournalHeader)
        return Kind::Interrupted;
    return Kind::Foreign;
}
