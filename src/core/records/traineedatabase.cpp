#include "traineedatabase.h"

#include "attempthistory.h"
#include "caseinsensitivepath.h"
#include "recordsschema.h"
#include "scoretext.h"
#include "traineefile.h"
#include "traineename.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <cmath>

const QString TraineeDatabase::FileName = QStringLiteral("Text.mdb");
const QString TraineeDatabase::KeptOnThisComputer = QStringLiteral(
    "لم يُجب خادم سجلات المتدربين، فحُفظت النتيجة على هذا الجهاز، وستُرسل إليه حين يعود الاتصال.");

namespace {

// How long one statement waits inside the engine before the operation looks at its clock
// again and tells the screen that it is waiting.
constexpr int StatementWaitMs = 100;

const QString ScoreWrite = QStringLiteral("score");

QString quoted(const QString &identifier)
{
    return RecordsSchema::quoted(identifier);
}

QString quotedList(const QStringList &identifiers)
{
    QStringList list;
    for (const QString &identifier : identifiers)
        list << quoted(identifier);
    return list.join(QStringLiteral(", "));
}

// A path or an address shown to the user stays left-to-right inside the Arabic message.
QString leftToRight(const QString &text)
{
    return QChar(0x202A) + text + QChar(0x202C);
}

// The places checked in this run: files whose quick check has passed (the check reads the whole
// file, so it is done once, before the first write; what the program writes itself keeps the
// file sound), and servers whose schema is at this program's version.
class CheckedPlaces
{
public:
    bool contains(const QString &place)
    {
        const QMutexLocker lock(&m_mutex);
        return m_places.contains(place);
    }
    void insert(const QString &place)
    {
        const QMutexLocker lock(&m_mutex);
        m_places.insert(place);
    }

private:
    QMutex m_mutex;
    QSet<QString> m_places;
};

CheckedPlaces &checkedFiles()
{
    static CheckedPlaces files;
    return files;
}

CheckedPlaces &checkedServers()
{
    static CheckedPlaces servers;
    return servers;
}

std::atomic<int> connectionSerial { 0 };

} // namespace

TraineeDatabase::TraineeDatabase(const QString &appFolder)
    : TraineeDatabase(RecordsLocation::inFolder(appFolder))
{
}

TraineeDatabase::TraineeDatabase(const RecordsLocation &location)
    : m_location(location)
    , m_dialect(location.isServer() ? SqlDialect::Engine::Postgres : SqlDialect::Engine::Sqlite)
    , m_connectionName(QStringLiteral("trainees-%1").arg(++connectionSerial))
{
    if (!m_location.isServer())
        m_path = CaseInsensitivePath::resolve(FileName, m_location.folder()).path;
}

TraineeDatabase::~TraineeDatabase()
{
    m_statements.clear();
    dropConnection();
}

QSqlQuery &TraineeDatabase::statement()
{
    m_statements.emplace_back(m_db);
    return m_statements.back();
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
    m_lastFault = m_dialect.classify(error);
    if (m_location.isServer())
        m_serverError = error.databaseText().trimmed();
    switch (m_lastFault) {
    case SqlDialect::Fault::Busy:
        return Step::Busy;
    case SqlDialect::Fault::Lost:
        return Step::Lost;
    case SqlDialect::Fault::Damaged:
        return failed(Failure::Damaged);
    case SqlDialect::Fault::NotADatabase:
        return failed(Failure::NotOurs);
    default:
        return failed(failure);
    }
}

QString TraineeDatabase::placeName() const
{
    if (m_location.isServer())
        return leftToRight(m_location.address().displayName());
    return leftToRight(QDir::toNativeSeparators(m_path));
}

QString TraineeDatabase::failureMessage() const
{
    const QString place = placeName();
    const QString newLine = QStringLiteral("\r\n");
    const bool server = m_location.isServer();
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::NotOurs:
        if (server) {
            return QStringLiteral("في قاعدة البيانات") + newLine + place + newLine
                + QStringLiteral("جدول باسم «جدول1» ليس سجل متدربين لهذا البرنامج، ولم يُغيَّر.");
        }
        return QStringLiteral("الملف") + newLine + place + newLine
            + QStringLiteral("ليس سجل متدربين لهذا البرنامج أو أنه تالف، ولم يُغيَّر.");
    case Failure::Damaged:
        return QStringLiteral("سجل المتدربين") + newLine + place + newLine
            + QStringLiteral("تالف، فلم يُكتب فيه شيء. استعِد نسخة سليمة منه.");
    case Failure::Busy:
        return QStringLiteral("سجل المتدربين") + newLine + place + newLine
            + QStringLiteral("يستخدمه الآن برنامج آخر.");
    case Failure::CannotCreate:
        return QStringLiteral("تعذّر إنشاء سجل المتدربين") + newLine + place;
    case Failure::CannotRead:
        return QStringLiteral("تعذّرت قراءة سجل المتدربين") + newLine + place;
    case Failure::CannotSave:
        return QStringLiteral("تعذّر الحفظ في سجل المتدربين") + newLine + place;
    case Failure::Unreachable:
        return QStringLiteral("تعذّر الاتصال بخادم سجلات المتدربين") + newLine + place;
    case Failure::Refused:
        return QStringLiteral("رفض خادم سجلات المتدربين اتصال هذا الجهاز") + newLine + place
            + newLine + leftToRight(m_serverError.section(QLatin1Char('\n'), 0, 0));
    case Failure::NoSchema:
        return QStringLiteral("سجل المتدربين على الخادم") + newLine + place + newLine
            + QStringLiteral("لم يُهيّأ بعد، ولا يملك هذا الحساب أن يهيّئه. على المسؤول أن يشغّل")
            + newLine + leftToRight(QStringLiteral("raqim --init-database"));
    case Failure::NoDriver:
        return QStringLiteral("لا يستطيع البرنامج الاتصال بخادم سجلات المتدربين قبل تثبيت الحزمة")
            + newLine + leftToRight(QStringLiteral("libqt6sql6-psql"));
    case Failure::BadAddress:
        return QStringLiteral("عنوان خادم سجلات المتدربين غير صالح") + newLine
            + leftToRight(m_location.address().error());
    case Failure::CannotQueue:
        return QStringLiteral("لم يُجب خادم سجلات المتدربين، وتعذّر حفظ النتيجة على هذا الجهاز")
            + newLine + leftToRight(QDir::toNativeSeparators(m_location.queuePath()));
    }
    return {};
}

QString TraineeDatabase::englishFailure() const
{
    const bool server = m_location.isServer();
    const QString place = server
        ? QStringLiteral("the trainee records on ") + m_location.address().displayName()
        : QStringLiteral("the trainee records ") + QDir::toNativeSeparators(m_path);
    QString why;
    switch (m_failure) {
    case Failure::None:
        return {};
    case Failure::NotOurs:
        why = server ? QStringLiteral("hold a table named \"جدول1\" that this program did not make")
                     : QStringLiteral("are not a trainee file of this program");
        break;
    case Failure::Damaged:
        why = QStringLiteral("are damaged");
        break;
    case Failure::Busy:
        why = QStringLiteral("are in use by another program; try again in a moment");
        break;
    case Failure::CannotCreate:
        why = QStringLiteral("could not be created");
        break;
    case Failure::CannotRead:
        why = QStringLiteral("cannot be read");
        break;
    case Failure::CannotSave:
        why = QStringLiteral("cannot be written");
        break;
    case Failure::Unreachable:
        why = QStringLiteral("cannot be reached");
        break;
    case Failure::Refused:
        why = QStringLiteral("are kept by a server that refused the connection");
        break;
    case Failure::NoSchema:
        why = QStringLiteral("have no tables yet, and this account may not make them "
                             "(raqim --init-database makes them)");
        break;
    case Failure::NoDriver:
        why = QStringLiteral("need Qt's PostgreSQL driver (the libqt6sql6-psql package)");
        break;
    case Failure::BadAddress:
        why = QStringLiteral("have an address the program cannot use: ")
            + m_location.address().error();
        break;
    case Failure::CannotQueue:
        why = QStringLiteral("cannot be reached, and the queue file %1 cannot be written")
                  .arg(QDir::toNativeSeparators(m_location.queuePath()));
        break;
    }
    QString text = place + QLatin1Char(' ') + why;
    if (server && !m_serverError.isEmpty())
        text += QStringLiteral(": ") + m_serverError.simplified();
    return text;
}

bool TraineeDatabase::retryWhileBusy(const std::function<Step()> &attempt)
{
    QElapsedTimer clock;
    clock.start();
    bool reconnected = false;
    for (int tries = 1;; ++tries) {
        m_failure = Failure::None;
        const Step step = attempt();
        // A lost connection goes before its statements, which then have nothing to free.
        if (step == Step::Lost)
            dropConnection();
        m_statements.clear();
        switch (step) {
        case Step::Done:
            return true;
        case Step::Failed:
            return false;
        case Step::Busy:
            break;
        case Step::Lost:
            // The server restarted, or the network dropped for a moment: one new connection,
            // and the same step again. Every step may be repeated: a write looks its record up
            // again, and one that may have landed is known by its key.
            if (reconnected)
                return fail(Failure::Unreachable);
            reconnected = true;
            if (!reconnect())
                return false;
            continue;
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

void TraineeDatabase::dropConnection()
{
    m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool TraineeDatabase::reconnect()
{
    dropConnection();
    m_statements.clear();
    if (!m_location.isServer())
        return fail(Failure::CannotRead);
    return connectServer() == Step::Done;
}

bool TraineeDatabase::ready(Failure otherwise)
{
    if (m_db.isOpen())
        return true;
    // Opening found no server: that stays the reason.
    if (serverUnavailable())
        return false;
    // The table was opened, and the server's connection lost since: it is made again.
    if (m_location.isServer() && m_opened)
        return reconnect();
    return fail(otherwise);
}

bool TraineeDatabase::OpenTraineeTable()
{
    m_current = TraineeRecord();
    const bool opened = retryWhileBusy([this] { return openOnce(); });
    // A file found wanting is closed again, so no later operation can write to it.
    if (!opened) {
        m_db.close();
        return false;
    }
    m_opened = true;
    if (m_location.isServer()) {
        // What this PC kept while the server was away is sent first, so that what is read now
        // includes it. What the server cannot take yet stays in the queue.
        sendPendingWrites();
        m_failure = Failure::None;
        if (!m_db.isOpen())
            return fail(Failure::Unreachable);
    }
    return true;
}

TraineeDatabase::Step TraineeDatabase::openOnce()
{
    m_db.close();
    m_hasMatchKey = true;
    return m_location.isServer() ? openServer() : openFile();
}

TraineeDatabase::Step TraineeDatabase::openFile()
{
    // Another screen may have created the file since this object was made.
    m_path = CaseInsensitivePath::resolve(FileName, m_location.folder()).path;

    const TraineeFile::Kind kind = TraineeFile::classify(m_path);
    if (kind == TraineeFile::Kind::Foreign)
        return failed(Failure::NotOurs);
    // The user's own records folder is made when the first trainee is written.
    if (kind == TraineeFile::Kind::Missing)
        QDir().mkpath(m_location.folder());

    if (!QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::addDatabase(m_dialect.driverName(), m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(std::min(StatementWaitMs, m_busyWaitMs)));
    if (!m_db.open())
        return failed(kind == TraineeFile::Kind::Sqlite ? Failure::NotOurs : Failure::CannotCreate);
    return checkTable();
}

TraineeDatabase::Step TraineeDatabase::openServer()
{
    if (!m_location.address().isValid())
        return failed(Failure::BadAddress);
    if (!QSqlDatabase::isDriverAvailable(m_dialect.driverName()))
        return failed(Failure::NoDriver);
    const Step connected = connectServer();
    if (connected != Step::Done)
        return connected;
    return ensureServerSchema();
}

TraineeDatabase::Step TraineeDatabase::connectServer()
{
    const PostgresAddress &address = m_location.address();
    if (!QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::addDatabase(m_dialect.driverName(), m_connectionName);
    m_db.setHostName(address.host());
    m_db.setPort(address.port());
    m_db.setDatabaseName(address.database());
    m_db.setUserName(address.user());
    m_db.setConnectOptions(address.connectOptions());
    // A server that does not answer takes seconds to give up on: the screens show that the
    // program waits.
    if (m_waiting)
        m_waiting();
    if (!m_db.open()) {
        m_serverError = m_db.lastError().databaseText().trimmed();
        const bool refused
            = m_dialect.classifyConnection(m_db.lastError()) == SqlDialect::Fault::Refused;
        return failed(refused ? Failure::Refused : Failure::Unreachable);
    }
    QSqlQuery setup(m_db);
    for (const QString &statement :
        m_dialect.sessionSetup(std::min(StatementWaitMs, m_busyWaitMs))) {
        if (!setup.exec(statement))
            return failed(setup.lastError(), Failure::CannotRead);
    }
    return Step::Done;
}

TraineeDatabase::Step TraineeDatabase::readSchemaVersion(int *version)
{
    *version = 0;
    QSqlQuery query(m_db);
    if (!query.exec(RecordsSchema::versionQuery())) {
        // No version table: a database from before versions were kept, or an empty one.
        if (m_dialect.classify(query.lastError()) == SqlDialect::Fault::MissingTable)
            return Step::Done;
        return failed(query.lastError(), Failure::CannotRead);
    }
    if (query.next())
        *version = query.value(0).toInt();
    return Step::Done;
}

TraineeDatabase::Step TraineeDatabase::ensureServerSchema()
{
    const QString server = m_location.address().identity();
    if (checkedServers().contains(server))
        return Step::Done;
    int version = 0;
    Step read = readSchemaVersion(&version);
    if (read != Step::Done)
        return read;
    if (version >= RecordsSchema::Version) {
        checkedServers().insert(server);
        return Step::Done;
    }
    bool foreign = false;
    const Step made = writeTransaction(
        [&] {
            QSqlQuery query(m_db);
            const QString lock = m_dialect.schemaLock();
            if (!lock.isEmpty() && !query.exec(lock))
                return query.lastError();
            // Another program may have done it while this one waited for the lock. The version
            // table is looked for before it is read: a statement that fails ends a server's
            // transaction.
            int current = 0;
            QSqlError error;
            const bool versioned = !tableColumns(RecordsSchema::VersionTable, &error).isEmpty();
            if (error.isValid())
                return error;
            if (versioned) {
                if (!query.exec(RecordsSchema::versionQuery()))
                    return query.lastError();
                if (query.next())
                    current = query.value(0).toInt();
            } else {
                // A table of that name that no program of ours made is someone else's.
                foreign = !tableColumns(RecordsSchema::TraineeTable, &error).isEmpty();
                if (error.isValid() || foreign)
                    return error;
            }
            const QStringList statements = current == 0
                ? RecordsSchema::creation(m_dialect)
                : RecordsSchema::upgrade(m_dialect, current);
            for (const QString &statement : statements) {
                if (!query.exec(statement))
                    return query.lastError();
            }
            return QSqlError();
        },
        Failure::CannotCreate);
    if (made == Step::Done && foreign)
        return failed(Failure::NotOurs);
    if (made == Step::Failed && m_lastFault == SqlDialect::Fault::Denied) {
        // An older version can still be used as it is; no tables at all cannot.
        if (version > 0)
            return Step::Done;
        return failed(Failure::NoSchema);
    }
    if (made == Step::Done)
        checkedServers().insert(server);
    return made;
}

QStringList TraineeDatabase::tableColumns(const QString &table, QSqlError *error)
{
    QSqlQuery &query = statement();
    QStringList columns;
    // A statement the engine cannot prepare reports why; executed anyway it would only report
    // the missing parameters.
    if (!query.prepare(m_dialect.tableColumns())) {
        *error = query.lastError();
        return columns;
    }
    query.addBindValue(table);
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
    QStringList columns = tableColumns(RecordsSchema::TraineeTable, &error);
    // A damaged file fails here; a database of another program lacks the table or its fields.
    if (error.isValid())
        return failed(error, Failure::NotOurs);
    if (columns.isEmpty()) {
        const Step created = createTable();
        if (created != Step::Done)
            return created;
        columns = tableColumns(RecordsSchema::TraineeTable, &error);
        if (error.isValid())
            return failed(error, Failure::CannotCreate);
    }
    for (const QString &required : RecordsSchema::recordColumns()) {
        if (!columns.contains(required, Qt::CaseInsensitive))
            return failed(Failure::NotOurs);
    }

    // The table is ours; a copy written by hand or by an older tool may still lack the key.
    // Such a file that cannot be written is still read: its names are compared row by row.
    if (!columns.contains(RecordsSchema::NameKeyColumn, Qt::CaseInsensitive)) {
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
    return ensureFileSchema();
}

TraineeDatabase::Step TraineeDatabase::ensureFileSchema()
{
    // A file that cannot be written is read as it is.
    if (!QFileInfo(m_path).isWritable())
        return Step::Done;
    int version = 0;
    const Step read = readSchemaVersion(&version);
    if (read != Step::Done || version >= RecordsSchema::Version)
        return read;
    const Step upgraded = writeTransaction(
        [&] {
            QSqlQuery query(m_db);
            // Another copy of the program may have done it while this one waited for the file.
            int current = 0;
            if (query.exec(RecordsSchema::versionQuery()) && query.next())
                current = query.value(0).toInt();
            for (const QString &statement : RecordsSchema::upgrade(m_dialect, current)) {
                if (!query.exec(statement))
                    return query.lastError();
            }
            return QSqlError();
        },
        Failure::CannotSave);
    // The trainees' table serves as it is without the tables beside it.
    if (upgraded == Step::Busy || m_failure == Failure::Damaged)
        return upgraded;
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

    return writeTransaction(
        [&] {
            // A second copy of the program may have created it a moment ago: every statement
            // leaves what is there as it is.
            QSqlQuery query(m_db);
            for (const QString &statement : RecordsSchema::creation(m_dialect)) {
                if (!query.exec(statement))
                    return query.lastError();
            }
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
            columns.addBindValue(RecordsSchema::TraineeTable);
            columns.addBindValue(RecordsSchema::NameKeyColumn);
            if (!columns.exec())
                return columns.lastError();
            // Another copy of the program added it while this one waited for the file.
            if (columns.next())
                return QSqlError();
            columns.finish();

            QSqlQuery query(m_db);
            if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")
                                .arg(quoted(RecordsSchema::TraineeTable),
                                    quoted(RecordsSchema::NameKeyColumn)))
                || !query.exec(QStringLiteral("SELECT rowid, %1 FROM %2")
                                   .arg(quoted(RecordsSchema::UserNameColumn),
                                       quoted(RecordsSchema::TraineeTable))))
                return query.lastError();
            QSqlQuery update(m_db);
            if (!update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                                    .arg(quoted(RecordsSchema::TraineeTable),
                                        quoted(RecordsSchema::NameKeyColumn))))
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
    query.addBindValue(RecordsSchema::NameKeyIndex);
    if (!query.exec())
        return failed(query.lastError(), Failure::CannotRead);
    if (query.next())
        return Step::Done;
    query.finish();
    return writeTransaction(
        [&] {
            QSqlQuery create(m_db);
            if (!create.exec(
                    QStringLiteral("%1 IF NOT EXISTS %2 ON %3 (%4)")
                        .arg(m_dialect.createNameKeyIndex(), quoted(RecordsSchema::NameKeyIndex),
                            quoted(RecordsSchema::TraineeTable),
                            quoted(RecordsSchema::NameKeyColumn))))
                return create.lastError();
            return QSqlError();
        },
        Failure::CannotSave);
}

TraineeDatabase::Step TraineeDatabase::writeTransaction(
    const std::function<QSqlError()> &change, Failure failure)
{
    QSqlQuery begin(m_db);
    if (!begin.exec(m_dialect.beginWrite()))
        return failed(begin.lastError(), failure);
    begin.finish();
    const auto rollBack = [this] {
        if (m_db.isOpen())
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    };

    if (!m_location.isServer()) {
        const QString checkedPath = QFileInfo(m_path).canonicalFilePath();
        if (!checkedFiles().contains(checkedPath)) {
            const Step checked = quickCheck();
            if (checked != Step::Done) {
                rollBack();
                return checked;
            }
            checkedFiles().insert(checkedPath);
        }
    }

    // The change's statements are freed once the step is over (statement()).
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

QSqlError TraineeDatabase::findFirst(const QString &name, Match *match, bool *found, bool forUpdate)
{
    *found = false;
    const QString key = TraineeName::matchKey(name);
    QSqlQuery &query = statement();
    query.setForwardOnly(true);
    // Equal keys lie in the index in table order, so the first record needs no sorting.
    const QString order = m_dialect.recordOrder();
    const QString select = QStringLiteral("SELECT %1, %2 FROM %3")
                               .arg(order, quotedList(RecordsSchema::recordColumns()),
                                   quoted(RecordsSchema::TraineeTable))
        + (m_hasMatchKey ? QStringLiteral(" WHERE %1 = ? ORDER BY %2 LIMIT 1")
                               .arg(quoted(RecordsSchema::NameKeyColumn), order)
                         : QStringLiteral(" ORDER BY %1").arg(order))
        + (forUpdate ? m_dialect.lockedForUpdate() : QString());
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
    QStringList columns { RecordsSchema::UserNameColumn, RecordsSchema::LevelColumn };
    QVariantList values { TraineeName::trimmed(name), level };
    if (lesson > 0) {
        columns << RecordsSchema::testColumn(lesson);
        values << score;
    }
    if (m_hasMatchKey) {
        columns << RecordsSchema::NameKeyColumn;
        values << TraineeName::matchKey(name);
    }
    QSqlQuery &query = statement();
    if (!query.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted(RecordsSchema::TraineeTable), quotedList(columns),
                    QStringList(values.size(), QStringLiteral("?")).join(QLatin1Char(',')))))
        return query.lastError();
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    return query.lastError();
}

QSqlError TraineeDatabase::lockTrainee(const QString &name)
{
    const QString lock = m_dialect.traineeLock();
    if (lock.isEmpty())
        return QSqlError();
    QSqlQuery &query = statement();
    if (!query.prepare(lock))
        return query.lastError();
    query.addBindValue(TraineeName::matchKey(name));
    query.exec();
    return query.lastError();
}

bool TraineeDatabase::nameFits(const QString &name) const
{
    return m_dialect.textHoldsNul() || !name.contains(QChar(0));
}

TraineeDatabase::Lookup TraineeDatabase::FindTrainee(const QString &name)
{
    m_current = TraineeRecord();
    if (!ready(Failure::CannotRead))
        return Lookup::Failed;
    // No name the engine can hold is this one.
    if (!nameFits(name))
        return Lookup::NotFound;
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
    if (!ready(Failure::CannotSave))
        return false;
    if (!nameFits(name))
        return fail(Failure::CannotSave);
    TraineeRecord record;
    const bool added = retryWhileBusy([&] {
        return writeTransaction(
            [&] {
                // Looked up again under the write lock: two copies of the program adding one
                // new name at the same moment give one record.
                QSqlError error = lockTrainee(name);
                if (error.isValid())
                    return error;
                Match match;
                bool found = false;
                error = findFirst(name, &match, &found, true);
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
    m_queued = false;
    if (lesson < 1 || lesson > TraineeRecord::TestCount || !std::isfinite(score) || !nameFits(name))
        return fail(Failure::CannotSave);

    // The score as stored decides the pass, so the record never shows a failing score beside
    // a raised level.
    const double stored = std::round(score * 100.0) / 100.0;
    PendingWrites::Write write;
    write.key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    write.kind = ScoreWrite;
    write.values = { { QStringLiteral("trainee"), name }, { QStringLiteral("lesson"), lesson },
        { QStringLiteral("score"), stored } };
    return keep(write, progress);
}

bool TraineeDatabase::keep(const PendingWrites::Write &write)
{
    return keep(write, LessonCatalogue::progress());
}

bool TraineeDatabase::keep(const PendingWrites::Write &write, const LessonProgress &progress)
{
    m_queued = false;
    if (m_location.isServer())
        return sendToServer(write, progress);
    if (!ready(Failure::CannotSave))
        return false;
    return retryWhileBusy([&] { return applyWrite(write, progress); });
}

bool TraineeDatabase::tableExists(const QString &table, bool *exists)
{
    *exists = false;
    if (!ready(Failure::CannotRead))
        return false;
    return retryWhileBusy([&] {
        QSqlError error;
        *exists = !tableColumns(table, &error).isEmpty();
        return error.isValid() ? failed(error, Failure::CannotRead) : Step::Done;
    });
}

bool TraineeDatabase::exists() const
{
    return m_location.isServer()
        || CaseInsensitivePath::resolve(FileName, m_location.folder()).exists;
}

TraineeDatabase::Step TraineeDatabase::writeScore(const QString &name, int lesson, double stored,
    const LessonProgress &progress, const QString &writeKey)
{
    return writeTransaction(
        [&] {
            const QSqlError locked = lockTrainee(name);
            if (locked.isValid())
                return locked;
            if (!writeKey.isEmpty()) {
                // A write the server has applied already (its answer lost on the way back) is
                // not applied again: another score may have been recorded since.
                QSqlQuery &applied = statement();
                if (!applied.prepare(
                        QStringLiteral("SELECT 1 FROM raqim_applied_writes WHERE write_key = ?")))
                    return applied.lastError();
                applied.addBindValue(writeKey);
                if (!applied.exec())
                    return applied.lastError();
                if (applied.next())
                    return QSqlError();
                applied.finish();
                QSqlQuery &keep = statement();
                if (!keep.prepare(QStringLiteral(
                        "INSERT INTO raqim_applied_writes (write_key, applied_at) VALUES (?, ?)")))
                    return keep.lastError();
                keep.addBindValue(writeKey);
                keep.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
                if (!keep.exec())
                    return keep.lastError();
            }

            // The new level is worked out from the stored one under the lock that keeps it.
            Match match;
            bool found = false;
            const QSqlError error = findFirst(name, &match, &found, true);
            if (error.isValid())
                return error;
            if (!found) {
                return insertRecord(
                    name, progress.storedLevelAfter(lesson, stored, std::nullopt), lesson, stored);
            }
            QSqlQuery &query = statement();
            if (!query.prepare(
                    QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                        .arg(quoted(RecordsSchema::TraineeTable),
                            quoted(RecordsSchema::testColumn(lesson)),
                            quoted(RecordsSchema::LevelColumn), m_dialect.recordOrder())))
                return query.lastError();
            query.addBindValue(stored);
            query.addBindValue(progress.storedLevelAfter(lesson, stored, match.record.level));
            query.addBindValue(match.rowId);
            query.exec();
            return query.lastError();
        },
        Failure::CannotSave);
}

TraineeDatabase::Step TraineeDatabase::applyWrite(
    const PendingWrites::Write &write, const LessonProgress &progress)
{
    if (write.kind == ScoreWrite) {
        const int lesson = write.values.value(QStringLiteral("lesson")).toInt();
        if (lesson < 1 || lesson > TraineeRecord::TestCount)
            return failed(Failure::CannotSave);
        // Only a server's writes may be sent twice; a file keeps no keys.
        return writeScore(write.values.value(QStringLiteral("trainee")).toString(), lesson,
            write.values.value(QStringLiteral("score")).toDouble(), progress,
            m_location.isServer() ? write.key : QString());
    }
    if (write.kind == AttemptHistory::WriteKind) {
        return writeTransaction(
            [&] {
                const QSqlError locked
                    = lockTrainee(write.values.value(QStringLiteral("trainee")).toString());
                return locked.isValid() ? locked : AttemptHistory::apply(m_db, write);
            },
            Failure::CannotSave);
    }
    // Kept by a later version of the program, which will send it.
    return failed(Failure::CannotSave);
}

bool TraineeDatabase::sendToServer(
    const PendingWrites::Write &write, const LessonProgress &progress)
{
    // Opening failed a moment ago because the server did not answer: the score waits on this PC
    // without a second wait for the same server.
    if (!m_db.isOpen() && !serverUnavailable() && !m_opened)
        OpenTraineeTable();
    if (!m_db.isOpen() && m_opened && !serverUnavailable())
        reconnect();
    if (!m_db.isOpen())
        return serverUnavailable() ? queue(write) : false;
    // While earlier scores of this PC still wait, this one waits behind them.
    if (!sendPendingWrites(progress))
        return queue(write);
    if (retryWhileBusy([&] { return applyWrite(write, progress); }))
        return true;
    return serverUnavailable() ? queue(write) : false;
}

bool TraineeDatabase::queue(const PendingWrites::Write &write)
{
    PendingWrites pending(m_location.queuePath(), m_location.address().identity());
    if (!pending.add(write)) {
        qWarning("raqim: %s", qPrintable(pending.errorText()));
        return fail(Failure::CannotQueue);
    }
    m_failure = Failure::None;
    m_queued = true;
    return true;
}

bool TraineeDatabase::sendPendingWrites(const LessonProgress &progress)
{
    if (!m_location.isServer())
        return true;
    PendingWrites pending(m_location.queuePath(), m_location.address().identity());
    for (;;) {
        PendingWrites::Write write;
        bool found = false;
        if (!pending.first(&write, &found)) {
            // A queue that cannot be read holds nothing that could be sent; later writes go to
            // the server as they come.
            qWarning("raqim: %s", qPrintable(pending.errorText()));
            return true;
        }
        if (!found)
            return true;
        if (!m_db.isOpen())
            return false;
        if (!retryWhileBusy([&] { return applyWrite(write, progress); })) {
            if (!serverUnavailable()) {
                qWarning("raqim: the server %s did not take a write kept on this PC (%s): %s",
                    qPrintable(m_location.address().displayName()), qPrintable(write.key),
                    qPrintable(m_serverError));
            }
            return false;
        }
        // Should forgetting it fail, the next try finds its key on the server.
        if (!pending.remove(write.key)) {
            qWarning("raqim: %s", qPrintable(pending.errorText()));
            return false;
        }
    }
}

int TraineeDatabase::pendingWriteCount() const
{
    if (!m_location.isServer())
        return 0;
    PendingWrites pending(m_location.queuePath(), m_location.address().identity());
    return pending.count();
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
    if (!ready(Failure::CannotSave))
        return false;
    return retryWhileBusy(
        [&] { return writeTransaction([&] { return change(m_db); }, Failure::CannotSave); });
}

bool TraineeDatabase::read(const Statements &query)
{
    if (!ready(Failure::CannotRead))
        return false;
    return retryWhileBusy([&] {
        const QSqlError error = query(m_db);
        return error.isValid() ? failed(error, Failure::CannotRead) : Step::Done;
    });
}
