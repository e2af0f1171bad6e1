#include "traineedatabase.h"

#include "caseinsensitivepath.h"
#include "scoretext.h"
#include "traineefile.h"
#include "traineename.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <algorithm>
#include <cmath>

const QString TraineeDatabase::FileName = QStringLiteral("Text.mdb");
const QString TraineeDatabase::TableName = QStringLiteral("جدول1");

namespace {

const QString UserNameColumn = QStringLiteral("User Name");
const QString LevelColumn = QStringLiteral("Level");
const QString MatchKeyColumn = QStringLiteral("NameKey");
const QString MatchKeyIndex = QStringLiteral("جدول1 NameKey");

// How long one statement waits inside the engine before the operation looks at its clock
// again and tells the screen that it is waiting.
constexpr int StatementWaitMs = 100;

// The engine's primary result codes (the low byte of its extended codes).
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

QString quoted(const QString &identifier)
{
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

QString testColumn(int lesson)
{
    return QStringLiteral("Test") + QString::number(lesson);
}

QStringList recordColumns()
{
    QStringList columns { UserNameColumn, LevelColumn };
    for (int lesson = 1; lesson <= TraineeRecord::TestCount; ++lesson)
        columns << testColumn(lesson);
    return columns;
}

QString quotedList(const QStringList &identifiers)
{
    QStringList list;
    for (const QString &identifier : identifiers)
        list << quoted(identifier);
    return list.join(QStringLiteral(", "));
}

// The path shown to the user stays left-to-right inside the Arabic message.
QString embeddedPath(const QString &path)
{
    return QChar(0x202A) + QDir::toNativeSeparators(path) + QChar(0x202C);
}

int primaryCode(const QSqlError &error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

bool isBusy(const QSqlError &error)
{
    const int code = primaryCode(error);
    return code == SqliteBusy || code == SqliteLocked;
}

// The files whose quick check has passed in this run. The check reads the whole file, so it is
// done once, before the first write; what the program writes itself keeps the file sound.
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

int connectionSerial = 0;

} // namespace

TraineeDatabase::TraineeDatabase(const QString &appFolder)
    : m_appFolder(appFolder)
    , m_connectionName(QStringLiteral("trainees-%1").arg(++connectionSerial))
{
    m_path = CaseInsensitivePath::resolve(FileName, m_appFolder).path;
}

TraineeDatabase::~TraineeDatabase()
{
    m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool TraineeDatabase::fail(Failure failure)
{
    m_failure = failure;
    return false;
}

TraineeDatabase::Step TraineeDatabase::failed(Failure failure)
{
    m_failure = failure;
    return Step::Failed;
}

TraineeDatabase::Step TraineeDatabase::failed(const QSqlError &error, Failure failure)
{
    if (isBusy(error))
        return Step::Busy;
    switch (primaryCode(error)) {
    case SqliteCorrupt:
        return failed(Failure::Damaged);
    case SqliteNotADatabase:
        return failed(Failure::NotOurs);
    default:
        return failed(failure);
    }
}

QString TraineeDatabase::failureMessage() const
{
    const QString file = embeddedPath(m_path);
    const QString newLine = QStringLiteral("\r\n");
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::NotOurs:
        return QStringLiteral("الملف") + newLine + file + newLine
            + QStringLiteral("ليس سجل متدربين لهذا البرنامج أو أنه تالف، ولم يُغيَّر.");
    case Failure::Damaged:
        return QStringLiteral("سجل المتدربين") + newLine + file + newLine
            + QStringLiteral("تالف، فلم يُكتب فيه شيء. استعِد نسخة سليمة منه.");
    case Failure::Busy:
        return QStringLiteral("سجل المتدربين") + newLine + file + newLine
            + QStringLiteral("يستخدمه الآن برنامج آخر.");
    case Failure::CannotCreate:
        return QStringLiteral("تعذّر إنشاء سجل المتدربين") + newLine + file;
    case Failure::CannotRead:
        return QStringLiteral("تعذّرت قراءة سجل المتدربين") + newLine + file;
    case Failure::CannotSave:
        return QStringLiteral("تعذّر الحفظ في سجل المتدربين") + newLine + file;
    }
    return {};
}

bool TraineeDatabase::retryWhileBusy(const std::function<Step()> &attempt)
{
    QElapsedTimer clock;
    clock.start();
    for (int tries = 1;; ++tries) {
        m_failure = Failure::None;
        switch (attempt()) {
        case Step::Done:
            return true;
        case Step::Failed:
            return false;
        case Step::Busy:
            break;
        }
        if (clock.elapsed() >= m_busyWaitMs)
            return fail(Failure::Busy);
        if (m_waiting)
            m_waiting();
        // The engine has waited inside the statement already; a refusal it gives at once (to
        // break a deadlock, or while it rolls back another program's interrupted write) must
        // not turn into a busy loop.
        QThread::msleep(std::min(5 * tries, 50));
    }
}

bool TraineeDatabase::OpenTraineeTable()
{
    m_current = TraineeRecord();
    const bool opened = retryWhileBusy([this] { return openOnce(); });
    // A file found wanting is closed again, so no later operation can write to it.
    if (!opened)
        m_db.close();
    return opened;
}

TraineeDatabase::Step TraineeDatabase::openOnce()
{
    m_db.close();
    m_hasMatchKey = true;
    // Another screen may have created the file since this object was made.
    m_path = CaseInsensitivePath::resolve(FileName, m_appFolder).path;

    const TraineeFile::Kind kind = TraineeFile::classify(m_path);
    if (kind == TraineeFile::Kind::Foreign)
        return failed(Failure::NotOurs);
    // The user's own records folder is made when the first trainee is written.
    if (kind == TraineeFile::Kind::Missing)
        QDir().mkpath(m_appFolder);

    if (!QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(std::min(StatementWaitMs, m_busyWaitMs)));
    if (!m_db.open())
        return failed(kind == TraineeFile::Kind::Sqlite ? Failure::NotOurs : Failure::CannotCreate);
    return checkTable();
}

QStringList TraineeDatabase::tableColumns(QSqlError *error)
{
    QSqlQuery query(m_db);
    QStringList columns;
    // A statement the engine cannot prepare reports why; executed anyway it would only report
    // the missing parameters.
    if (!query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"))) {
        *error = query.lastError();
        return columns;
    }
    query.addBindValue(TableName);
    if (!query.exec()) {
        *error = query.lastError();
        return columns;
    }
    while (query.next())
        columns << query.value(0).toString();
    *error = query.lastError();
    return columns;
}

TraineeDatabase::Step TraineeDatabase::checkTable()
{
    QSqlError error;
    QStringList columns = tableColumns(&error);
    // A damaged file fails here; a database of another program lacks the table or its fields.
    if (error.isValid())
        return failed(error, Failure::NotOurs);
    if (columns.isEmpty()) {
        const Step created = createTable();
        if (created != Step::Done)
            return created;
        columns = tableColumns(&error);
        if (error.isValid())
            return failed(error, Failure::CannotCreate);
    }
    for (const QString &required : recordColumns()) {
        if (!columns.contains(required, Qt::CaseInsensitive))
            return failed(Failure::NotOurs);
    }

    // The table is ours; a copy written by hand or by an older tool may still lack the key.
    // Such a file that cannot be written is still read: its names are compared row by row.
    if (!columns.contains(MatchKeyColumn, Qt::CaseInsensitive)) {
        m_hasMatchKey = false;
        if (!QFileInfo(m_path).isWritable())
            return Step::Done;
        const Step added = addMatchKeys();
        if (added == Step::Busy || m_failure == Failure::Damaged || m_failure == Failure::NotOurs)
            return added;
        m_failure = Failure::None;
        m_hasMatchKey = added == Step::Done;
        if (!m_hasMatchKey)
            return Step::Done;
    }
    // Without its index the key still finds every name, only more slowly.
    const Step indexed = ensureMatchKeyIndex();
    if (indexed == Step::Busy || m_failure == Failure::Damaged)
        return indexed;
    m_failure = Failure::None;
    return Step::Done;
}

TraineeDatabase::Step TraineeDatabase::createTable()
{
    // Only a file that holds nothing at all is taken: an empty one, or one whose creation was
    // interrupted and rolled back by the engine. A database with tables of its own is not ours.
    QSqlQuery count(m_db);
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        return failed(count.lastError(), Failure::NotOurs);
    if (!count.next() || count.value(0).toInt() != 0)
        return failed(Failure::NotOurs);
    count.finish();

    QStringList definitions { quoted(UserNameColumn) + QStringLiteral(" TEXT"),
        quoted(LevelColumn) + QStringLiteral(" INTEGER") };
    for (int lesson = 1; lesson <= TraineeRecord::TestCount; ++lesson)
        definitions << quoted(testColumn(lesson)) + QStringLiteral(" REAL");
    definitions << quoted(MatchKeyColumn) + QStringLiteral(" TEXT");

    return writeTransaction(
        [&] {
            // A second copy of the program may have created it a moment ago.
            QSqlQuery query(m_db);
            if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
                                .arg(quoted(TableName), definitions.join(QStringLiteral(", "))))
                || !query.exec(
                    QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(quoted(MatchKeyIndex), quoted(TableName), quoted(MatchKeyColumn))))
                return query.lastError();
            return QSqlError();
        },
        Failure::CannotCreate);
}

TraineeDatabase::Step TraineeDatabase::addMatchKeys()
{
    return writeTransaction(
        [&] {
            QSqlQuery columns(m_db);
            if (!columns.prepare(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"
                                                " COLLATE NOCASE")))
                return columns.lastError();
            columns.addBindValue(TableName);
            columns.addBindValue(MatchKeyColumn);
            if (!columns.exec())
                return columns.lastError();
            // Another copy of the program added it while this one waited for the file.
            if (columns.next())
                return QSqlError();
            columns.finish();

            QSqlQuery query(m_db);
            if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                                .arg(quoted(TableName), quoted(MatchKeyColumn)))
                || !query.exec(QStringLiteral("SELECT rowid, %1 FROM %2")
                                   .arg(quoted(UserNameColumn), quoted(TableName))))
                return query.lastError();
            QSqlQuery update(m_db);
            if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                    .arg(quoted(TableName), quoted(MatchKeyColumn))))
                return update.lastError();
            while (query.next()) {
                update.addBindValue(TraineeName::matchKey(query.value(1).toString()));
                update.addBindValue(query.value(0));
                if (!update.exec())
                    return update.lastError();
            }
            return query.lastError();
        },
        Failure::CannotSave);
}

TraineeDatabase::Step TraineeDatabase::ensureMatchKeyIndex()
{
    QSqlQuery query(m_db);
    if (!query.prepare(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?")))
        return failed(query.lastError(), Failure::CannotRead);
    query.addBindValue(MatchKeyIndex);
    if (!query.exec())
        return failed(query.lastError(), Failure::CannotRead);
    if (query.next())
        return Step::Done;
    query.finish();
    return writeTransaction(
        [&] {
            QSqlQuery create(m_db);
            if (!create.exec(
                    QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(quoted(MatchKeyIndex), quoted(TableName), quoted(MatchKeyColumn))))
                return create.lastError();
            return QSqlError();
        },
        Failure::CannotSave);
}

TraineeDatabase::Step TraineeDatabase::writeTransaction(
    const std::function<QSqlError()> &change, Failure failure)
{
    // The write lock is taken at the start: a transaction that first reads and then asks for
    // it would be refused at once, without waiting, whenever another program is writing.
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed(begin.lastError(), failure);
    begin.finish();
    const auto rollBack = [this] { QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK")); };

    const QString checkedPath = QFileInfo(m_path).canonicalFilePath();
    if (!checkedFiles().contains(checkedPath)) {
        const Step checked = quickCheck();
        if (checked != Step::Done) {
            rollBack();
            return checked;
        }
        checkedFiles().insert(checkedPath);
    }

    const QSqlError error = change();
    if (error.isValid()) {
        rollBack();
        return failed(error, failure);
    }
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError refused = commit.lastError();
        rollBack();
        return failed(refused, failure);
    }
    return Step::Done;
}

TraineeDatabase::Step TraineeDatabase::quickCheck()
{
    QSqlQuery check(m_db);
    if (!check.exec(QStringLiteral("PRAGMA quick_check")))
        return failed(check.lastError(), Failure::Damaged);
    if (!check.next() || check.value(0).toString() != QLatin1String("ok"))
        return failed(Failure::Damaged);
    return Step::Done;
}

QSqlError TraineeDatabase::findFirst(const QString &name, Match *match, bool *found)
{
    *found = false;
    const QString key = TraineeName::matchKey(name);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Equal keys lie in the index in rowid order, so the first record needs no sorting.
    const QString select = QStringLiteral("SELECT rowid, %1 FROM %2")
                               .arg(quotedList(recordColumns()), quoted(TableName))
        + (m_hasMatchKey
                ? QStringLiteral(" WHERE %1 = ? ORDER BY rowid LIMIT 1").arg(quoted(MatchKeyColumn))
                : QStringLiteral(" ORDER BY rowid"));
    if (!query.prepare(select))
        return query.lastError();
    if (m_hasMatchKey)
        query.addBindValue(key);
    if (!query.exec())
        return query.lastError();
    while (query.next()) {
        if (!m_hasMatchKey && TraineeName::matchKey(query.value(1).toString()) != key)
            continue;
        *found = true;
        match->rowId = query.value(0).toLongLong();
        match->record.name = query.value(1).toString();
        // An empty level reads as 0.
        match->record.level = query.value(2).toInt();
        for (int test = 0; test < TraineeRecord::TestCount; ++test)
            match->record.scores[size_t(test)] = query.value(3 + test);
        return QSqlError();
    }
    return query.lastError();
}

QSqlError TraineeDatabase::insertRecord(
    const QString &name, int level, int lesson, const QVariant &score)
{
    QStringList columns { UserNameColumn, LevelColumn };
    QVariantList values { TraineeName::trimmed(name), level };
    if (lesson > 0) {
        columns << testColumn(lesson);
        values << score;
    }
    if (m_hasMatchKey) {
        columns << MatchKeyColumn;
        values << TraineeName::matchKey(name);
    }
    QSqlQuery query(m_db);
    if (!query.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(TableName), quotedList(columns),
                    QStringList(values.size(), QStringLiteral("?")).join(QLatin1Char(',')))))
        return query.lastError();
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    return query.lastError();
}

TraineeDatabase::Lookup TraineeDatabase::FindTrainee(const QString &name)
{
    m_current = TraineeRecord();
    if (!m_db.isOpen()) {
        fail(Failure::CannotRead);
        return Lookup::Failed;
    }
    Lookup lookup = Lookup::NotFound;
    const bool read = retryWhileBusy([&] {
        Match match;
        bool found = false;
        const QSqlError error = findFirst(name, &match, &found);
        if (error.isValid())
            return failed(error, Failure::CannotRead);
        lookup = found ? Lookup::Found : Lookup::NotFound;
        m_current = match.record;
        return Step::Done;
    });
    return read ? lookup : Lookup::Failed;
}

bool TraineeDatabase::AddTrainee(const QString &name)
{
    if (!m_db.isOpen())
        return fail(Failure::CannotSave);
    TraineeRecord record;
    const bool added = retryWhileBusy([&] {
        return writeTransaction(
            [&] {
                // Looked up again under the write lock: two copies of the program adding one
                // new name at the same moment give one record.
                Match match;
                bool found = false;
                QSqlError error = findFirst(name, &match, &found);
                if (error.isValid() || found) {
                    record = match.record;
                    return error;
                }
                error = insertRecord(name, 1, 0, QVariant());
                record = TraineeRecord();
                record.name = TraineeName::trimmed(name);
                record.level = 1;
                return error;
            },
            Failure::CannotSave);
    });
    if (added)
        m_current = record;
    return added;
}

int TraineeDatabase::ReadTraineeLevel() const
{
    return m_current.level;
}

bool TraineeDatabase::RecordTestScore(
    const QString &name, int lesson, double score, const LessonProgress &progress)
{
    if (lesson < 1 || lesson > TraineeRecord::TestCount || !std::isfinite(score))
        return fail(Failure::CannotSave);
    if (!m_db.isOpen())
        return fail(Failure::CannotSave);

    // The score as stored decides the pass, so the record never shows a failing score beside
    // a raised level.
    const double stored = std::round(score * 100.0) / 100.0;
    return retryWhileBusy([&] {
        return writeTransaction(
            [&] {
                // The new level is worked out from the stored one under the write lock that
                // keeps it.
                Match match;
                bool found = false;
                const QSqlError error = findFirst(name, &match, &found);
                if (error.isValid())
                    return error;
                if (!found) {
                    return insertRecord(name,
                        progress.storedLevelAfter(lesson, stored, std::nullopt), lesson, stored);
                }
                QSqlQuery query(m_db);
                if (!query.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?")
                                       .arg(quoted(TableName), quoted(testColumn(lesson)),
                                           quoted(LevelColumn))))
                    return query.lastError();
                query.addBindValue(stored);
                query.addBindValue(progress.storedLevelAfter(lesson, stored, match.record.level));
                query.addBindValue(match.rowId);
                query.exec();
                return query.lastError();
            },
            Failure::CannotSave);
    });
}

QStringList TraineeDatabase::ReadTestScores() const
{
    QStringList texts;
    for (const QVariant &score : m_current.scores)
        texts << ScoreText::from(score);
    return texts;
}

bool TraineeDatabase::write(const Statements &change)
{
    if (!m_db.isOpen())
        return fail(Failure::CannotSave);
    return retryWhileBusy(
        [&] { return writeTransaction([&] { return change(m_db); }, Failure::CannotSave); });
}

bool TraineeDatabase::read(const Statements &query)
{
    if (!m_db.isOpen())
        return fail(Failure::CannotRead);
    return retryWhileBusy([&] {
        const QSqlError error = query(m_db);
        return error.isValid() ? failed(error, Failure::CannotRead) : Step::Done;
    });
}
