#include "filedamagecheck.h"

#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The files whose check has passed in this run, shared by every connection of every thread.
class CheckedFiles
{
public:
    bool contains(const QString &path)
    {
        const QMutexLocker lock(&m_mutex);
        return m_paths.contains(path);
    }
    void insert(const QString &path)
    {
        const QMutexLocker lock(&m_mutex);
        m_paths.insert(path);
    }

private:
    QMutex m_mutex;
    QSet<QString> m_paths;
};

CheckedFiles &checkedFiles()
{
    static CheckedFiles files;
    return files;
}

} // namespace

bool FileDamageCheck::passed(const QString &canonicalPath)
{
    return checkedFiles().contains(canonicalPath);
}

void FileDamageCheck::markPassed(const QString &canonicalPath)
{
    checkedFiles().insert(canonicalPath);
}

QSqlError FileDamageCheck::run(QSqlDatabase &db, bool *sound)
{
    *sound = false;
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return check.lastError();
    *sound = check.next() && check.value(0).toString() == QLatin1String("ok");
    return QSqlError();
}
