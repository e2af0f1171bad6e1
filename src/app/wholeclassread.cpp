// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholeclassread.h"

#include "recordslocation.h"
#include "recordsschema.h"
#include "traineedatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Whether the connection's role may read the table of every trainee, as the server grants it
// (to the role or to a role it belongs to).
bool mayReadWholeClass(TraineeDatabase &trainees)
{
    bool may = false;
    trainees.read([&may](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT has_table_privilege(?, 'SELECT')"));
        query.addBindValue(QLatin1Char('"') + RecordsSchema::TraineeTable + QLatin1Char('"'));
        if (!query.exec() || !query.next())
            return query.lastError();
        may = query.value(0).toBool();
        return QSqlError();
    });
    return may;
}

} // namespace

bool WholeClassRead::allowed(const RecordsLocation &records, QString *why)
{
    if (!records.isServer())
        return true;
    TraineeDatabase trainees(records);
    trainees.setReadOnlyUse();
    if (!trainees.openTraineeTable()) {
        *why = trainees.englishFailure();
        return false;
    }
    if (mayReadWholeClass(trainees))
        return true;
    *why = trainees.failure() == TraineeDatabase::Failure::None
        ? QStringLiteral("the role %1 may not read the whole class's records: give the address "
                         "of the teacher's role (user raqim_teacher) or an administrator's")
              .arg(records.address().user())
        : trainees.englishFailure();
    return false;
}
