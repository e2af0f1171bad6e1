/*
 * Sorts what lies at a path into missing, empty, SQLite or foreign from its metadata and its first
 * sixteen bytes, opening it read-only; a file shorter than the header reads short and counts as
 * foreign.
 */
#include "traineefile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Every SQLite database file starts with these sixteen bytes.
const QByteArray SqliteHeader("SQLite format 3\0", 16);

} // namespace

TraineeFile::Kind TraineeFile::classify(const QString &path)
{
    const QFileInfo info(path);
    // A dangling symbolic link does not exist, yet something is at the path, so it falls through
    // to foreign.
    if (!info.exists() && !info.isSymLink())
        return Kind::Missing;
    if (!info.isFile())
        return Kind::Foreign;
    if (info.size() == 0)
        return Kind::Empty;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::Foreign;
    return file.read(SqliteHeader.size()) == SqliteHeader ? Kind::Sqlite : Kind::Foreign;
}
