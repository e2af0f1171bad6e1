// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSqlResult>

class PostgresDriver;
struct pg_result;

// One statement on a PostgreSQL records server and the rows it returned (PostgresDriver). A
// prepared statement is kept on this side until it is executed: the server sees it once, as the
// unnamed statement, with its values as parameters.
class PostgresResult : public QSqlResult
{
public:
    explicit PostgresResult(const PostgresDriver *driver);
    ~PostgresResult() override;
    PostgresResult(const PostgresResult &) = delete;
    PostgresResult &operator=(const PostgresResult &) = delete;

    // The statement with each positional placeholder (?) outside quotes numbered as the server
    // takes them ($1, $2, …).
    static QString numberedPlaceholders(const QString &statement);

protected:
    bool prepare(const QString &statement) override;
    bool exec() override;
    bool reset(const QString &statement) override;
    QVariant data(int column) override;
    bool isNull(int column) override;
    bool fetch(int row) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;
    QVariant handle() const override;

private:
    bool take(pg_result *result);
    void clearResult();

    const PostgresDriver *m_driver;
    pg_result *m_result = nullptr;
    QByteArray m_statement;
    int m_rows = 0;
};
