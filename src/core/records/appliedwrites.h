// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSqlError;
class RecordsConnection;

// The keys of the writes a server has applied (raqim_applied_writes), so that a write sent
// again after its answer was lost on the way back is recognised and not applied a second time:
// another score may have been recorded since.
class AppliedWrites
{
public:
    // In the write's transaction: tells whether the key was applied before, and keeps it when
    // it was not, so that it counts as applied once the transaction commits.
    static QSqlError claim(RecordsConnection &connection, const QString &key, bool *appliedBefore);
};
