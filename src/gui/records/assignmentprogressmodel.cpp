// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assignmentprogressmodel.h"

#include "assignmenttext.h"

// Column 0's heading, its accessible heading, and its title when assignmentAt gives null.
const QString AssignmentProgressModel::TraineeTitle = QStringLiteral("المتدرّب");
// The names' column on the last row, and the first part of that row's accessible text.
const QString AssignmentProgressModel::SummaryTitle = QStringLiteral("الخلاصة");

namespace {

// Joins the parts of accessible texts, such as the row's trainee, the column's assignment and the
// cell's words.
const QString Separator = QStringLiteral("، ");

} // namespace

void AssignmentProgressModel::setProgress(
    const QStringList &trainees, const QVector<AssignmentBook::Progress> &progress)
{
    // Both lists change between the reset's begin and end, so attached views drop their indexes
    // and read the row and column counts afresh from the new pair.
    beginResetModel();
    m_trainees = trainees;
    m_progress = progress;
    endResetModel();
}

// A trainee a row, plus a summary row only when there is at least one assignment: 3 trainees and 2
// assignments give 4 rows, 3 trainees and none give 3.
int AssignmentProgressModel::rowCount(const QModelIndex &parent) const
{
    // Table cells have no children; only the root has rows.
    if (parent.isValid())
        return 0;
    // The summary's row only under assignments.
    return int(m_trainees.size()) + (m_progress.isEmpty() ? 0 : 1);
}

int AssignmentProgressModel::columnCount(const QModelIndex &parent) const
{
    // Column 0 names the trainees and column k is m_progress[k-1]: 2 assignments give 3 columns.
    return parent.isValid() ? 0 : 1 + int(m_progress.size());
}

const Assignment *AssignmentProgressModel::assignmentAt(int column) const
{
    // Column 0 and any column past the last assignment give null.
    if (column < 1 || column > m_progress.size())
        return nullptr;
    return &m_progress.at(column - 1).assignment;
}

int AssignmentProgressModel::columnOf(qint64 id) const
{
    // A linear search; the index is shifted by one for the names' column, so the first assignment
    // is column 1.
    for (int at = 0; at < m_progress.size(); ++at) {
        if (m_progress.at(at).assignment.id == id)
            return at + 1;
    }
    return -1;
}

const AssignmentCheck::Outcome *AssignmentProgressModel::outcome(int row, int column) const
{
    // Column 0 and the summary row, whose row equals m_trainees.size(), fail this check and have
    // no outcome.
    if (column < 1 || column > m_progress.size() || row < 0 || row >= m_trainees.size())
        return nullptr;
    // The book gives the roster's trainees in the roster's order; matched by name all the same,
    // so that a roster changed between the two reads never shows one pupil's state as another's.
    const QString &trainee = m_trainees.at(row);
    // A trainee missing from the assignment's states gets null, and the cell stays blank.
    for (const AssignmentBook::TraineeState &state : m_progress.at(column - 1).trainees) {
        if (state.trainee == trainee)
            return &state.outcome;
    }
    return nullptr;
}

QString AssignmentProgressModel::title(int column) const
{
    const Assignment *assignment = assignmentAt(column);
    if (!assignment)
        return TraineeTitle;
    // Two lines, the caption over the due day; the printout and the accessible heading join them
    // on one line instead.
    return AssignmentText::caption(*assignment) + QLatin1Char('\n')
        + AssignmentText::due(*assignment);
}

QString AssignmentProgressModel::summary(int column) const
{
    if (column < 1 || column > m_progress.size())
        return QString();
    // The total passed on is the count of states the book listed for the assignment, not the
    // roster's size: 2 states, one Done and one Late, give summary(1, 2, 1).
    int done = 0;
    int late = 0;
    for (const AssignmentBook::TraineeState &state : m_progress.at(column - 1).trainees) {
        done += state.outcome.state == AssignmentCheck::State::Done ? 1 : 0;
        late += state.outcome.state == AssignmentCheck::State::Late ? 1 : 0;
    }
    return AssignmentText::summary(done, int(m_progress.at(column - 1).trainees.size()), late);
}

QVariant AssignmentProgressModel::data(const QModelIndex &index, int role) const
{
    // Rows past the summary row, or past the last trainee when there are no assignments, give an
    // empty QVariant.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    // Exactly the row after the last trainee, which exists only when there are assignments.
    const bool summaryRow = row == m_trainees.size();
    const AssignmentCheck::Outcome *state = outcome(row, column);
    QString text;
    // Names or SummaryTitle in column 0, the summary's words on the last row, the state's words
    // where an outcome exists, else empty text.
    if (column == 0)
        text = summaryRow ? SummaryTitle : m_trainees.at(row);
    else if (summaryRow)
        text = summary(column);
    else if (state)
        text = AssignmentText::state(*state);
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole: {
        if (column == 0)
            return text;
        // Names the row and the column before the cell's words, so a screen reader hears a cell
        // whole without reading the headings.
        const QString whose = summaryRow ? SummaryTitle : m_trainees.at(row);
        return whose + Separator + AssignmentText::caption(*assignmentAt(column)) + Separator
            + text;
    }
    case Qt::TextAlignmentRole:
        // AlignAbsolute keeps the names on the physical right, where Arabic starts; without it
        // AlignRight would be flipped to the left in the view's right-to-left layout.
        return column == 0 ? QVariant(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter)
                           : QVariant(Qt::AlignCenter);
    case StateRole:
        // Empty for the names and the summary row, which have no outcome, and for trainees missing
        // from the assignment.
        return state ? QVariant(int(state->state)) : QVariant();
    case SummaryRole:
        return summaryRow;
    default:
        return {};
    }
}

QVariant AssignmentProgressModel::headerData(
    int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headings are given; rows have none.
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return title(section);
    case Qt::AccessibleTextRole:
        // The same two parts as title(), joined by the separator rather than a line break.
        return section == 0 ? TraineeTitle
                            : AssignmentText::caption(*assignmentAt(section)) + Separator
                + AssignmentText::due(*assignmentAt(section));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Empty for the names' column, since summary() rejects column 0.
        return summary(section);
    case Qt::TextAlignmentRole:
        // TextWordWrap lets a long caption wrap inside the fixed heading rather than be cut.
        return QVariant(Qt::AlignCenter | Qt::TextWordWrap);
    default:
        return {};
    }
}
