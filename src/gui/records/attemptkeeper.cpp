// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptkeeper.h"

#include "appstate.h"
#include "attempthistory.h"
#include "messagebox.h"
#include "recordsaccess.h"
#include "traineedatabase.h"
#include "traineename.h"

const QString AttemptKeeper::NotKeptMessage = QStringLiteral("لم تُحفظ هذه المحاولة في سجل تقدّمك.");

AttemptKeeper::AttemptKeeper() = default;

AttemptKeeper::~AttemptKeeper() = default;

bool AttemptKeeper::keepsAttempts()
{
    const AppState &state = appState();
    // The visitors share one name and one record; their attempts would make a history of nobody.
    return !state.visitorMode && !TraineeName::isBlank(state.traineeName)
        && TraineeName::matchKey(state.traineeName)
        != TraineeName::matchKey(TraineeName::VisitorName);
}

void AttemptKeeper::keep(const Attempt &attempt)
{
    if (!keepsAttempts())
        return;
    m_trainees = std::make_unique<TraineeDatabase>(RecordsAccess::location());
    m_access = std::make_unique<RecordsAccess>(*m_trainees);
    const QString trainee = appState().traineeName;
    m_write = [this, trainee, attempt] {
        AttemptHistory history(*m_trainees);
        // A server that does not answer keeps the attempt waiting on this PC.
        const bool opened = m_trainees->openTraineeTable() || m_trainees->serverUnavailable();
        return opened && history.record(trainee, attempt);
    };
    m_kept = m_access->attempt(m_write);
}

void AttemptKeeper::settle()
{
    if (m_kept)
        return;
    m_kept = true;
    if (m_access->settle(m_write) == RecordsAccess::Outcome::Failed) {
        MessageBox::tell({ NotKeptMessage, m_trainees->failureMessage() });
    }
}
