// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attemptschartmodule.h"

#include "programmodule.h"

// Finds the function that makes a chart. A function set by useLinkedIn comes first; otherwise the
// charts module is looked up once through ProgramModule in its default folders, and its entry
// point is kept. create() calls whichever was found, and points() turns history entries into the
// chart's points.
CreateAttemptsChart &AttemptsChartModule::entryPoint()
{
    // A function-local static is set up only on the first call. The lookup therefore runs once,
    // and a failure is kept as nullptr, so the warning appears once and the load is never tried
    // again.
    static CreateAttemptsChart create = [] {
        QString why;
        const auto entry = reinterpret_cast<CreateAttemptsChart>(
            ProgramModule::entryPoint(ProgramModule::defaultFolders(),
                QStringLiteral("libraqimcharts.so"), CreateAttemptsChartSymbol, &why));
        if (!entry)
            qWarning("No progress chart: the charts module could not be loaded (%s)",
                qUtf8Printable(why));
        return entry;
    }();
    return create;
}

CreateAttemptsChart &AttemptsChartModule::linkedIn()
{
    // Null until useLinkedIn sets it. It is returned by reference, so the assignment in
    // useLinkedIn lands here.
    static CreateAttemptsChart create = nullptr;
    return create;
}

AttemptsChart *AttemptsChartModule::create(QWidget *parent)
{
    // A chart linked in is used without looking for the module at all.
    const CreateAttemptsChart create = linkedIn() ? linkedIn() : entryPoint();
    return create ? create(parent) : nullptr;
}

void AttemptsChartModule::useLinkedIn(CreateAttemptsChart create)
{
    linkedIn() = create;
}

QVector<AttemptsChart::Point> AttemptsChartModule::points(
    const QVector<AttemptHistory::Entry> &attempts)
{
    QVector<AttemptsChart::Point> points;
    points.reserve(attempts.size());
    for (const AttemptHistory::Entry &entry : attempts) {
        // accuracy() is scaled by 100 to give a percent, so 0.95 becomes 95. The target speed
        // passes through as it stands, empty included.
        points.append({ entry.number, double(entry.attempt.netLettersPerMinute),
            100.0 * entry.attempt.accuracy(), entry.attempt.targetSpeed });
    }
    return points;
}
