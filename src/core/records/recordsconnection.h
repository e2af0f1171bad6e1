// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsfailure.h"
#include "recordslocation.h"
#include "sqldialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>

class QSqlError;
class WriterTurns;

// The one connection of a TraineeDatabase to its records, the file or the server, and the rules
// every operation on it follows: an operation is made of steps, each tried again while another
// program holds the records (up to busyWait()) and once more on a new connection when a server's
// was lost; a write is one transaction that takes the write lock at its start. It remembers why
// the last step failed.
class RecordsConnection
{
public:
    // One try at an operation: done, failed for good, refused because the records are held, or
    // cut off with the connection to the server.
    enum class Step { Done, Failed, Busy, Lost };

    static const QString FileName;
    // Long enough for another program's write or a backup's copy, short enough that nobody
    // takes the program for hung.
    static constexpr int DefaultBusyWaitMs = 3000;
    // How long a server may take over one step of an operation: a score or an attempt takes
    // milliseconds, and a trainee waits for the verdict. A server that takes longer is treated
    // as one that does not answer, and what was to be written waits on this PC.
    static constexpr int DefaultStatementLimitMs = 3000;

    explicit RecordsConnection(const RecordsLocation &location);
    ~RecordsConnection();
    RecordsConnection(const RecordsConnection &) = delete;
    RecordsConnection &operator=(const RecordsConnection &) = delete;

    const RecordsLocation &location() const { return m_location; }
    bool isServer() const { return m_location.isServer(); }
    const SqlDialect &dialect() const { return m_dialect; }
    QSqlDatabase &db() { return m_db; }
    bool isOpen() const { return m_db.isOpen(); }
    // The file's path, as last resolved; empty for a server.
    QString path() const { return m_path; }

    void setBusyWait(int milliseconds) { m_busyWaitMs = milliseconds; }
    int busyWait() const { return m_busyWaitMs; }
    void setWaiting(std::function<void()> waiting) { m_waiting = std::move(waiting); }
    // Whether the connection is made to write: only then does connecting to a file start its
    // damage check.
    void setWrites(bool writes) { m_writes = writes; }

    // For a long read (every attempt of a class): set before the connection is made.
    void setStatementLimit(int milliseconds) { m_statementLimitMs = milliseconds; }

    // Whether the server's tables are of an earlier version that this account may not bring to
    // this one: the trainees' table serves, the tables added since (the history) are missing.
    bool schemaBehind() const { return m_schemaBehind; }
    void setSchemaBehind(bool behind) { m_schemaBehind = behind; }

    // Whether the server's schema has the pupils' functions (PupilFunctions), which the pupils'
    // reads and writes then go through.
    bool pupilFunctions() const { return m_pupilFunctions; }
    void setPupilFunctions(bool functions) { m_pupilFunctions = functions; }

    // Whether the records were opened once: a server's connection lost since is made again.
    bool wasOpened() const { return m_opened; }
    void setOpened() { m_opened = true; }

    RecordsFailure failure() const { return m_failure; }
    void clearFailure()
    {
        m_failure = RecordsFailure::None;
        m_fileErrorCode = 0;
    }
    // The kind of the last failed statement.
    SqlDialect::Fault lastFault() const { return m_lastFault; }
    QString serverError() const { return m_serverError; }
    // The engine's code for the last failed statement on a file (SQLite's extended result code),
    // which tells why a save was refused; 0 when none failed.
    int fileErrorCode() const { return m_fileErrorCode; }
    bool serverUnavailable() const
    {
        return m_failure == RecordsFailure::Unreachable || m_failure == RecordsFailure::Refused
            || m_failure == RecordsFailure::Unavailable;
    }

    // A prepared statement on the connection, kept until the operation's step has ended
    // (retryWhileBusy): a server cannot free a statement inside a transaction that one of its
    // statements broke off, so the statements of a write go after its COMMIT or ROLLBACK.
    QSqlQuery &statement();

    bool fail(RecordsFailure failure);
    Step failed(RecordsFailure failure);
    Step failed(const QSqlError &error, RecordsFailure failure);

    // Runs attempt until it is done or fails for good, waiting while the records are held.
    bool retryWhileBusy(const std::function<Step()> &attempt);
    // Whether the connection is open, making a lost server's connection again; fails as
    // otherwise when the records were never opened.
    bool ready(RecordsFailure otherwise);
    void dropConnection();
    bool reconnect();

    // Connects to Text.mdb in the records folder (made there when it is missing), or to the
    // server, without looking at what they hold.
    Step connectFile();
    Step connectServer();

    // Runs change in one write transaction; a failure is reported as failure or as what the
    // engine says of the records (busy, damaged, lost).
    Step writeTransaction(const std::function<QSqlError()> &change, RecordsFailure failure);
    // The columns of table; none when it is not there.
    QStringList tableColumns(const QString &table, QSqlError *error);

private:
    // The server and the settings of a session on it: a connection kept open serves the same.
    QString session() const;
    bool reuseServerConnection();
    void logServerError() const;

    RecordsLocation m_location;
    SqlDialect m_dialect;
    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_db;
    RecordsFailure m_failure = RecordsFailure::None;
    int m_busyWaitMs = DefaultBusyWaitMs;
    int m_statementLimitMs = DefaultStatementLimitMs;
    std::function<void()> m_waiting;
    // The last failed statement's kind, and the server's words about it.
    SqlDialect::Fault m_lastFault = SqlDialect::Fault::Other;
    QString m_serverError;
    int m_fileErrorCode = 0;
    bool m_opened = false;
    bool m_writes = true;
    bool m_schemaBehind = false;
    bool m_pupilFunctions = false;
    std::deque<QSqlQuery> m_statements;
    // Between the programs that write the file; none for a server, whose rows are locked one
    // by one.
    std::unique_ptr<WriterTurns> m_turns;
};
