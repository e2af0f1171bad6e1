// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another program holding the trainee file, as a backup tool or a second copy of the program in
// the middle of its write does: an exclusive transaction on a connection of its own, until
// release() or the end of the holder.
class TraineeFileHolder
{
public:
    explicit TraineeFileHolder(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
        db.setDatabaseName(path);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~TraineeFileHolder() { release(); }
    TraineeFileHolder(const TraineeFileHolder &) = delete;
    TraineeFileHolder &operator=(const TraineeFileHolder &) = delete;

    bool held() const { return m_held; }

    void release()
    {
        if (!QSqlDatabase::contains(Connection))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(Connection);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(Connection);
        m_held = false;
    }

private:
    static inline const QString Connection = QStringLiteral("holder");
    bool m_held = false;
};
