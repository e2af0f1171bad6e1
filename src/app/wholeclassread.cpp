// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholeclassread.h"

#include "recordslocation.h"
#include "recordsschema.h"
#include "traineedatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <type_traits>
#include <utility>

namespace {

// The records ask the server themselves where they can (TraineeDatabase::mayReadWholeClass);
// until they do, the same question is put here through a read of the records' own.
template<typename Database, typename = void>
struct AsksItself : std::false_type
{
};
template<typename Database>
struct AsksItself<Database, std::void_t<decltype(std::declval<Database &>().mayReadWholeClass())>>
    : std::true_type
{
};

template<typename Database>
bool mayReadWholeClass(Database &trainees)
{
    if constexpr (AsksItself<Database>::value) {
        return trainees.mayReadWholeClass();
    } else {
        if (!trainees.location().isServer())
            return true;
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
