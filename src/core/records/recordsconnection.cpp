// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsconnection.h"

#include "caseinsensitivepath.h"
#include "filedamagecheck.h"
#include "privatefiles.h"
#include "serverconnections.h"
#include "statementwatch.h"
#include "traineefile.h"
#include "writerturns.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>
#include <algorithm>
#include <atomic>

const QString RecordsConnection::FileName = QStringLiteral("Text.mdb");

namespace {

// How long one statement waits inside the engine before the operation looks at its clock
// again and tells the screen that it is waiting.
constexpr int StatementWaitMs = 100;
// How much longer than the server's own limit on a statement the program waits for its answer:
// a server that is up ends the statement itself, and says so.
constexpr int StatementGraceMs = 1000;

std::atomic<int> connectionSerial { 0 };

// What tells the idle connections opened with one password from those opened with another or
// none (the lab's role, the teacher's): a keyed digest, so that the key kept with them for the
// rest of the run holds nothing a guess could be checked against outside this process.
QString passwordPart(const QString &password)
{
    if (password.isEmpty())
        return {};
    static const QByteArray runKey = [] {
        QByteArray key(32, Qt::Uninitialized);
        QRandomGenerator::system()->generate(key.begin(), key.end());
        return key;
    }();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(password.toUtf8(), runKey, QCryptographicHash::Sha256)
            .toHex());
}

} // namespace

RecordsConnection::RecordsConnection(const RecordsLocation &location)
    : m_location(location)
    , m_dialect(location.isServer() ? SqlDialect::Engine::Postgres : SqlDialect::Engine::Sqlite)
    , m_connectionName(QStringLiteral("trainees-%1").arg(++connectionSerial))
{
    if (!m_location.isServer())
        m_path = CaseInsensitivePath::resolve(FileName, m_location.folder()).path;
}

RecordsConnection::~RecordsConnection()
{
    if (m_turns)
        m_turns->done();
    m_statements.clear();
    // A server's connection that served well serves the next operation of this thread.
    if (m_location.isServer() && m_db.isOpen() && m_failure != RecordsFailure::Unreachable
        && m_lastFault != SqlDialect::Fault::Lost && m_lastFault != SqlDialect::Fault::Outage) {
        m_db = QSqlDatabase();
        ServerConnections::giveBack(session(), m_connectionName);
        return;
    }
    dropConnection();
}

QString RecordsConnection::session() const
{
    return m_location.address().identity() + QLatin1Char('|') + passwordPart(m_location.password())
        + QLatin1Char('|') + QString::number(std::min(StatementWaitMs, m_busyWaitMs));
}

bool RecordsConnection::reuseServerConnection()
{
    const QString idle = ServerConnections::take(session());
    if (idle.isEmpty())
        return false;
    dropConnection();
    m_connectionName = idle;
    m_db = QSqlDatabase::database(idle, false);
    // One round trip tells a connection the server still answers from one it dropped.
    bool answers = false;
    if (m_db.isOpen()) {
        QSqlQuery ping(m_db);
        answers = ping.exec(QStringLiteral("SELECT 1"));
    }
    if (answers)
        return true;
    dropConnection();
    m_connectionName = QStringLiteral("trainees-%1").arg(++connectionSerial);
    return false;
}

QSqlQuery &RecordsConnection::statement()
{
    m_statements.emplace_back(m_db);
    return m_statements.back();
}

bool RecordsConnection::fail(RecordsFailure failure)
{
    m_failure = failure;
    return false;
}

RecordsConnection::Step RecordsConnection::failed(RecordsFailure failure)
{
    m_failure = failure;
    return Step::Failed;
}

RecordsConnection::Step RecordsConnection::failed(const QSqlError &error, RecordsFailure failure)
{
    m_lastFault = m_dialect.classify(error);
    if (m_location.isServer())
        m_serverError = error.databaseText().trimmed();
    else
        m_fileErrorCode = error.nativeErrorCode().toInt();
    // The server's own words are for whoever looks after it, not for the trainee's screen.
    if (m_location.isServer() && m_lastFault != SqlDialect::Fault::Busy
        && m_lastFault != SqlDialect::Fault::Lost)
        logServerError();
    switch (m_lastFault) {
    case SqlDialect::Fault::Busy:
        return Step::Busy;
    case SqlDialect::Fault::Lost:
        return Step::Lost;
    case SqlDialect::Fault::Outage:
        return failed(RecordsFailure::Unavailable);
    case SqlDialect::Fault::Damaged:
        return failed(RecordsFailure::Damaged);
    case SqlDialect::Fault::NotADatabase:
        return failed(RecordsFailure::NotOurs);
    default:
        return failed(failure);
    }
}

void RecordsConnection::logServerError() const
{
    qWarning("raqim: the records server %s: %s", qPrintable(m_location.address().displayName()),
        qPrintable(m_serverError.simplified()));
}

bool RecordsConnection::retryWhileBusy(const std::function<Step()> &attempt)
{
    QElapsedTimer clock;
    clock.start();
    bool reconnected = false;
    for (int tries = 1;; ++tries) {
        clearFailure();
        Step step = Step::Done;
        bool cut = false;
        {
            // The server's statement_timeout ends a statement it works on too long; one that no
            // longer answers at all is cut off here, a moment later.
            const StatementWatch watch(m_db, m_statementLimitMs + StatementGraceMs);
            step = attempt();
            cut = watch.cut();
        }
        // A lost connection goes before its statements, which then have nothing to free. One to
        // a server that cannot take the work now goes too: the next try connects afresh, and an
        // address of several servers then finds the one that was promoted.
        if (step == Step::Lost || m_failure == RecordsFailure::Unavailable)
            dropConnection();
        // This thread's idle connections to it are likely in the same state.
        if (m_failure == RecordsFailure::Unavailable)
            ServerConnections::closeIdle();
        m_statements.clear();
        if (step != Step::Busy && m_turns)
            m_turns->done();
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
            // again, and one that may have landed is known by its key. A server that stopped
            // answering is not waited for a second time.
            if (reconnected || cut)
                return fail(RecordsFailure::Unreachable);
            reconnected = true;
            if (!reconnect())
                return false;
            continue;
        }
        if (clock.elapsed() >= m_busyWaitMs) {
            if (m_turns)
                m_turns->done();
            return fail(RecordsFailure::Busy);
        }
        if (m_waiting)
            m_waiting();
        // The engine has waited inside the statement already; a refusal it gives at once (to
        // break a deadlock, or while it rolls back another program's interrupted write) must
        // not turn into a busy loop.
        QThread::msleep(std::min(5 * tries, 50));
    }
}

void RecordsConnection::dropConnection()
{
    m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool RecordsConnection::reconnect()
{
    dropConnection();
    m_statements.clear();
    if (!m_location.isServer())
        return fail(RecordsFailure::CannotRead);
    return connectServer() == Step::Done;
}

bool RecordsConnection::ready(RecordsFailure otherwise)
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

RecordsConnection::Step RecordsConnection::connectFile()
{
    // Another screen may have created the file since this object was made.
    m_path = CaseInsensitivePath::resolve(FileName, m_location.folder()).path;

    const TraineeFile::Kind kind = TraineeFile::classify(m_path);
    if (kind == TraineeFile::Kind::Foreign)
        return failed(RecordsFailure::NotOurs);
    // The user's own records folder is made when the first trainee is written, for the user
    // alone. A portable folder keeps the mode its administrator gave it. Either way the file
    // is made for its owner alone: it holds minors' records, and an administrator who wants a
    // teacher's other account to read it opens it on purpose.
    PrivateFiles privateFiles;
    const bool folderReady = m_location.isPrivate() ? privateFiles.makeFolder(m_location.folder())
                                                    : QDir().mkpath(m_location.folder());
    if (folderReady && kind == TraineeFile::Kind::Missing)
        privateFiles.makeFile(m_path);
    // The engine's open below says what it cannot do; this says why.
    if (!privateFiles.errorText().isEmpty())
        qWarning("raqim: %s", qPrintable(privateFiles.errorText()));

    if (!QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::addDatabase(m_dialect.driverName(), m_connectionName);
    m_db.setDatabaseName(m_path);
    m_db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(std::min(StatementWaitMs, m_busyWaitMs)));
    if (!m_db.open())
        return failed(kind == TraineeFile::Kind::Sqlite ? RecordsFailure::NotOurs
                                                        : RecordsFailure::CannotCreate);
    // Done in the background by the time the first write of the run comes.
    if (m_writes)
        FileDamageCheck::start(m_path);
    return Step::Done;
}

RecordsConnection::Step RecordsConnection::connectServer()
{
    if (reuseServerConnection())
        return Step::Done;
    const PostgresAddress &address = m_location.address();
    if (!QSqlDatabase::contains(m_connectionName))
        m_db = QSqlDatabase::addDatabase(m_dialect.driverName(), m_connectionName);
    m_db.setHostName(address.host());
    m_db.setPort(address.port());
    m_db.setDatabaseName(address.database());
    m_db.setConnectOptions(address.connectOptions());
    // A server that does not answer takes seconds to give up on: the screens show that the
    // program waits.
    if (m_waiting)
        m_waiting();
    // The password goes to the driver alone, not kept with the connection: one that stays
    // open for the rest of the run holds no copy of it.
    if (!m_db.open(address.user(), m_location.password())) {
        m_serverError = m_db.lastError().databaseText().trimmed();
        logServerError();
        switch (m_dialect.classifyConnection(m_db.lastError())) {
        case SqlDialect::Fault::Refused:
            return failed(RecordsFailure::Refused);
        case SqlDialect::Fault::Outage:
            return failed(RecordsFailure::Unavailable);
        case SqlDialect::Fault::Misconfigured:
            return failed(RecordsFailure::WrongSetting);
        default:
            return failed(RecordsFailure::Unreachable);
        }
    }
    return Step::Done;
}

RecordsConnection::Step RecordsConnection::writeTransaction(
    const std::function<QSqlError()> &change, RecordsFailure failure)
{
    // Waits only for a check that is still running; it never runs under the write lock.
    if (!m_location.isServer()
        && FileDamageCheck::verdict(m_path) == FileDamageCheck::Verdict::Damaged)
        return failed(RecordsFailure::Damaged);
    if (!m_location.isServer()) {
        if (!m_turns)
            m_turns = std::make_unique<WriterTurns>(m_path);
        // A program that writes at full speed would otherwise take the file again before one
        // that waits for it wakes.
        m_turns->letOthersFirst(m_busyWaitMs / 2);
    }
    const auto wait = [this](Step step) {
        if (step == Step::Busy && m_turns)
            m_turns->waiting();
        return step;
    };
    QSqlQuery begin(m_db);
    if (!begin.exec(
            m_dialect.beginWrite(std::min(StatementWaitMs, m_busyWaitMs), m_statementLimitMs)))
        return wait(failed(begin.lastError(), failure));
    begin.finish();
    const auto rollBack = [this] {
        if (m_db.isOpen())
            QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    };

    // The change's statements are freed once the step is over (statement()).
    const QSqlError error = change();
    if (error.isValid()) {
        rollBack();
        return wait(failed(error, failure));
    }
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError refused = commit.lastError();
        rollBack();
        return wait(failed(refused, failure));
    }
    return Step::Done;
}

QStringList RecordsConnection::tableColumns(const QString &table, QSqlError *error)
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
