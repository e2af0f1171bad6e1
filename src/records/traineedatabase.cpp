#include "traineedatabase.h"

#include "caseinsensitivepath.h"
#include "scoretext.h"
#include "traineefile.h"
#include "traineename.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cmath>

const QString TraineeDatabase::FileName = QStringLiteral("Text.mdb");
const QString TraineeDatabase::TableName = QStringLiteral("جدول1");

namespace {

const QString UserNameColumn = QStringLiteral("User Name");
const QString LevelColumn = QStringLiteral("Level");
const QString MatchKeyColumn = QStringLiteral("NameKey");
const QString MatchKeyIndex = QStringLiteral("جدول1 NameKey");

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
    case Failure::CannotCreate:
        return QStringLiteral("تعذّر إنشاء سجل المتدربين") + newLine + file;
    case Failure::CannotRead:
        return QStringLiteral("تعذّرت قراءة سجل المتدربين") + newLine + file;
    case Failure::CannotSave:
        return QStringLiteral("تعذّر الحفظ في سجل المتدربين") + newLine + file;
    }
    return {};
}

bool TraineeDatabase::OpenTraineeTable()
{
    m_failure = Failure::None;
    m_current = TraineeRecord();
    m_db.close();
    // A file found wanting is closed again, so no later operation can write to it.
    const bool opened = openFile();
    if (!opened)
        m_db.close();
    return opened;
}

bool TraineeDatabase::openFile()
{
    // Another screen may have created the file since this object was made.
    m_path = CaseInsensitivePath::resolve(FileName, m_appFolder).path;

    const TraineeFile::Kind kind = TraineeFile::classify(m_path);
    if (kind == TraineeFile::Kind::Foreign)
        return fail(Failure::NotOurs);
    // The user's own records folder is made when the first trainee is written.
    if (kind == TraineeFile::Kind::Missing)
        QDir().mkpath(m_appFolder);

    if (!QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(m_path);
    const bool creating = kind != TraineeFile::Kind::Sqlite;
    if (!m_db.open())
        return fail(creating ? Failure::CannotCreate : Failure::NotOurs);
    if (creating)
        return createTable() || fail(Failure::CannotCreate);
    return checkTable();
}

bool TraineeDatabase::createTable()
{
    QStringList definitions { quoted(UserNameColumn) + QStringLiteral(" TEXT"),
        quoted(LevelColumn) + QStringLiteral(" INTEGER") };
    for (int lesson = 1; lesson <= TraineeRecord::TestCount; ++lesson)
        definitions << quoted(testColumn(lesson)) + QStringLiteral(" REAL");
    definitions << quoted(MatchKeyColumn) + QStringLiteral(" TEXT");

    if (!m_db.transaction())
        return false;
    QSqlQuery query(m_db);
    const bool created
        = query.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                         .arg(quoted(TableName), definitions.join(QStringLiteral(", "))))
        && query.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                          .arg(quoted(MatchKeyIndex), quoted(TableName), quoted(MatchKeyColumn)));
    return commitOrRollBack(created);
}

QStringList TraineeDatabase::tableColumns(bool *ok)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    query.addBindValue(TableName);
    *ok = query.exec();
    QStringList columns;
    while (*ok && query.next())
        columns << query.value(0).toString();
    return columns;
}

bool TraineeDatabase::checkTable()
{
    bool readable = false;
    const QStringList columns = tableColumns(&readable);
    // A damaged file fails here; a database of another program lacks the table or its fields.
    if (!readable || columns.isEmpty())
        return fail(Failure::NotOurs);
    for (const QString &required : recordColumns()) {
        if (!columns.contains(required, Qt::CaseInsensitive))
            return fail(Failure::NotOurs);
    }
    // The table is ours; a copy written by hand or by an older tool may still lack the key.
    if (!columns.contains(MatchKeyColumn, Qt::CaseInsensitive) && !addMatchKeys())
        return fail(Failure::CannotSave);
    return ensureMatchKeyIndex() || fail(Failure::CannotSave);
}

bool TraineeDatabase::addMatchKeys()
{
    if (!m_db.transaction())
        return false;
    QSqlQuery query(m_db);
    bool succeeded = query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                                    .arg(quoted(TableName), quoted(MatchKeyColumn)))
        && query.exec(QStringLiteral("SELECT rowid, %1 FROM %2")
                          .arg(quoted(UserNameColumn), quoted(TableName)));
    QSqlQuery update(m_db);
    update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                       .arg(quoted(TableName), quoted(MatchKeyColumn)));
    while (succeeded && query.next()) {
        update.addBindValue(TraineeName::matchKey(query.value(1).toString()));
        update.addBindValue(query.value(0));
        succeeded = update.exec();
    }
    return commitOrRollBack(succeeded);
}

bool TraineeDatabase::ensureMatchKeyIndex()
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"));
    query.addBindValue(MatchKeyIndex);
    if (!query.exec())
        return false;
    if (query.next())
        return true;
    return query.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                          .arg(quoted(MatchKeyIndex), quoted(TableName), quoted(MatchKeyColumn)));
}

bool TraineeDatabase::commitOrRollBack(bool succeeded)
{
    if (succeeded && m_db.commit())
        return true;
    m_db.rollback();
    return false;
}

TraineeDatabase::Lookup TraineeDatabase::FindTrainee(const QString &name)
{
    m_current = TraineeRecord();
    if (!m_db.isOpen()) {
        fail(Failure::CannotRead);
        return Lookup::Failed;
    }
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Equal keys lie in the index in rowid order, so the first record needs no sorting.
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                      .arg(quotedList(recordColumns()), quoted(TableName), quoted(MatchKeyColumn)));
    query.addBindValue(TraineeName::matchKey(name));
    if (!query.exec()) {
        fail(Failure::CannotRead);
        return Lookup::Failed;
    }
    if (!query.next())
        return Lookup::NotFound;
    m_current.name = query.value(0).toString();
    m_current.level = query.value(1).toInt();
    for (int test = 0; test < TraineeRecord::TestCount; ++test)
        m_current.scores[test] = query.value(2 + test);
    return Lookup::Found;
}

bool TraineeDatabase::AddTrainee(const QString &name)
{
    if (!m_db.isOpen() || !m_db.transaction())
        return fail(Failure::CannotSave);
    const QString stored = TraineeName::trimmed(name);
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4) VALUES (?, 1, ?)")
                      .arg(quoted(TableName), quoted(UserNameColumn), quoted(LevelColumn),
                          quoted(MatchKeyColumn)));
    query.addBindValue(stored);
    query.addBindValue(TraineeName::matchKey(name));
    if (!commitOrRollBack(query.exec()))
        return fail(Failure::CannotSave);
    m_current = TraineeRecord();
    m_current.name = stored;
    m_current.level = 1;
    return true;
}

int TraineeDatabase::ReadTraineeLevel() const
{
    return m_current.level;
}

TraineeDatabase::Lookup TraineeDatabase::findLevel(const QString &name, qint64 *rowId, int *level)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                      .arg(quoted(LevelColumn), quoted(TableName), quoted(MatchKeyColumn)));
    query.addBindValue(TraineeName::matchKey(name));
    if (!query.exec())
        return Lookup::Failed;
    if (!query.next())
        return Lookup::NotFound;
    *rowId = query.value(0).toLongLong();
    // An empty level reads as 0, as ReadTraineeLevel reads it.
    *level = query.value(1).toInt();
    return Lookup::Found;
}

bool TraineeDatabase::RecordTestScore(
    const QString &name, int lesson, double score, const LessonProgress &progress)
{
    if (lesson < 1 || lesson > TraineeRecord::TestCount || !std::isfinite(score))
        return fail(Failure::CannotSave);
    if (!m_db.isOpen() || !m_db.transaction())
        return fail(Failure::CannotSave);

    // The score as stored decides the pass, so the record never shows a failing score beside
    // a raised level.
    const double stored = std::round(score * 100.0) / 100.0;
    const QString column = quoted(testColumn(lesson));

    // The new level is worked out from the stored one within the transaction that writes it.
    qint64 rowId = 0;
    int storedLevel = 0;
    const Lookup lookup = findLevel(name, &rowId, &storedLevel);
    QSqlQuery query(m_db);
    if (lookup == Lookup::NotFound) {
        query.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) VALUES (?, ?, ?, ?)")
                          .arg(quoted(TableName), quoted(UserNameColumn), quoted(LevelColumn),
                              column, quoted(MatchKeyColumn)));
        query.addBindValue(TraineeName::trimmed(name));
        query.addBindValue(progress.storedLevelAfter(lesson, stored, std::nullopt));
        query.addBindValue(stored);
        query.addBindValue(TraineeName::matchKey(name));
    } else if (lookup == Lookup::Found) {
        query.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE rowid = ?")
                          .arg(quoted(TableName), column, quoted(LevelColumn)));
        query.addBindValue(stored);
        query.addBindValue(progress.storedLevelAfter(lesson, stored, storedLevel));
        query.addBindValue(rowId);
    }
    const bool succeeded = lookup != Lookup::Failed && query.exec();
    return commitOrRollBack(succeeded) || fail(Failure::CannotSave);
}

QStringList TraineeDatabase::ReadTestScores() const
{
    QStringList texts;
    for (const QVariant &score : m_current.scores)
        texts << ScoreText::from(score);
    return texts;
}
