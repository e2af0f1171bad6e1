/*
 * Resolves a path one component at a time, on a file system where letter case matters, as if it
 * did not. Each component is matched exactly first, then without regard to case. The result says
 * whether the whole path exists. Once one component is missing, the remaining ones are joined as
 * given without further lookups.
 */
#include "caseinsensitivepath.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

// An exact name wins: with both text.mdb and TEXT.MDB in the folder, asking for text.mdb returns
// text.mdb. Otherwise the first entry in the listing that matches without regard to case is
// returned, and an empty string if none does.
QString CaseInsensitivePath::findEntry(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

CaseInsensitivePath::Result CaseInsensitivePath::resolve(
    const QString &path, const QString &baseFolder)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // Either kind of slash at the start makes the path absolute from the root. For example,
    // "records\Text.mdb" starts from the cleaned base folder and is split at both kinds of
    // separator.
    const bool absolute = path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'));
    QString current = absolute ? QStringLiteral("/") : QDir::cleanPath(baseFolder);
    bool exists = QFileInfo::exists(current);

    const QStringList components = path.split(separators, Qt::SkipEmptyParts);
    for (const QString &component : components) {
        if (component == QLatin1String("."))
            continue;
        if (component == QLatin1String("..")) {
            // A ".." is folded in by text alone, without looking at the disk, and it leaves the
            // exists flag as it was.
            current = QDir::cleanPath(current + QStringLiteral("/.."));
            continue;
        }
        QString entry;
        if (exists) {
            entry = findEntry(current, component);
            exists = !entry.isEmpty();
        }
        current = QDir(current).filePath(exists ? entry : component);
    }
    return { current, exists };
}
