// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filedamagecheck.h"

#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace {

std::atomic<int> checkSerial { 0 };

// One file's check: its thread, the verdict once it is known, and the engine's handle while it
// reads, so that the end of the run can break the check off.
struct Check
{
    std::thread thread;
    bool done = false;
    FileDamageCheck::Verdict verdict = FileDamageCheck::Verdict::Unknown;
    sqlite3 *reading = nullptr;
};

// The checks of the run, by the file's canonical path.
class Checks
{
public:
    ~Checks()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_stopping = true;
        for (const std::shared_ptr<Check> &check : std::as_const(m_checks)) {
            if (check->reading)
                sqlite3_interrupt(check->reading);
        }
        const QList<std::shared_ptr<Check>> checks = m_checks.values();
        lock.unlock();
        for (const std::shared_ptr<Check> &check : checks) {
            if (check->thread.joinable())
                check->thread.join();
        }
    }

    std::shared_ptr<Check> start(const QString &path)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::shared_ptr<Check> &check = m_checks[path];
        // A check that could not read the file is made again by the next write.
        if (check && check->done && check->verdict == FileDamageCheck::Verdict::Unknown) {
            check->thread.join();
            check.reset();
        }
        if (!check && !m_stopping) {
            check = std::make_shared<Check>();
            check->thread = std::thread([this, path, check] { run(path, *check); });
        }
        return check;
    }

    FileDamageCheck::Verdict wait(const std::shared_ptr<Check> &check)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_finished.wait(lock, [&] { return check->done; });
        return check->verdict;
    }

private:
    void run(const QString &path, Check &check)
    {
        // Without locks first; a file that looks damaged so is read again under the read lock,
        // which another program's write in progress holds off until it has ended.
        FileDamageCheck::Verdict verdict = read(path, true, check);
        if (verdict == FileDamageCheck::Verdict::Damaged)
            verdict = read(path, false, check);
        const std::lock_guard<std::mutex> lock(m_mutex);
        check.verdict = verdict;
        check.done = true;
        m_finished.notify_all();
    }

    FileDamageCheck::Verdict read(const QString &path, bool withoutLocks, Check &check)
    {
        const QString connection = QStringLiteral("damage-check-%1").arg(++checkSerial);
        FileDamageCheck::Verdict verdict = FileDamageCheck::Verdict::Unknown;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            QUrl uri = QUrl::fromLocalFile(path);
            uri.setQuery(
                withoutLocks ? QStringLiteral("mode=ro&nolock=1") : QStringLiteral("mode=ro"));
            db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
            db.setConnectOptions(
                QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=3000"));
            if (db.open() && beginReading(db, check)) {
                QSqlQuery query(db);
                if (query.exec(QStringLiteral("PRAGMA quick_check"))) {
                    verdict = query.next() && query.value(0).toString() == QLatin1String("ok")
                        ? FileDamageCheck::Verdict::Sound
                        : FileDamageCheck::Verdict::Damaged;
                } else {
                    const int code = query.lastError().nativeErrorCode().toInt();
                    // SQLITE_CORRUPT and SQLITE_NOTADB, the primary codes.
                    if ((code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB)
                        verdict = FileDamageCheck::Verdict::Damaged;
                }
                endReading(check);
            }
        }
        QSqlDatabase::removeDatabase(connection);
        return verdict;
    }

    bool beginReading(QSqlDatabase &db, Check &check)
    {
        const QVariant handle = db.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
            return false;
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return false;
        check.reading = *static_cast<sqlite3 *const *>(handle.constData());
        return true;
    }

    void endReading(Check &check)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        check.reading = nullptr;
    }

    std::mutex m_mutex;
    std::condition_variable m_finished;
    QMap<QString, std::shared_ptr<Check>> m_checks;
    bool m_stopping = false;
};

Checks &checks()
{
    static Checks checks;
    return checks;
}

QString canonical(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

} // namespace

void FileDamageCheck::start(const QString &path)
{
    checks().start(canonical(path));
}

FileDamageCheck::Verdict FileDamageCheck::verdict(const QString &path)
{
    const std::shared_ptr<Check> check = checks().start(canonical(path));
    // The run is ending: nothing more is written.
    if (!check)
        return Verdict::Unknown;
    return checks().wait(check);
}
