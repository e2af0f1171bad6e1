// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assignmentbook.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// A class's assignments as the teacher reads them: a row per trainee of the class, in the
// roster's order, under a column per assignment, soonest due first, each cell the trainee's
// state with it; the first column names the trainee, and a last row sums each assignment up
// ("أنجزه 1 من 2، متأخر 0").
class AssignmentProgressModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static const QString TraineeTitle;
    static const QString SummaryTitle;

    enum Role {
        // The cell's AssignmentCheck::State as an int; none on the names and the summary.
        StateRole = Qt::UserRole + 1,
        // Whether the row is the summary's.
        SummaryRole,
    };

    using QAbstractTableModel::QAbstractTableModel;

    // trainees in the roster's order; progress as AssignmentBook::classProgress reads it.
    void setProgress(
        const QStringList &trainees, const QVector<AssignmentBook::Progress> &progress);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    int traineeCount() const { return int(m_trainees.size()); }
    int assignmentCount() const { return int(m_progress.size()); }
    // The assignment of a column; null for the names' column.
    const Assignment *assignmentAt(int column) const;
    // The column of the assignment with id; -1 when none.
    int columnOf(qint64 id) const;
    // The heading of an assignment's column: what is to be done, over by when.
    QString title(int column) const;
    // How the class stands with the assignment of a column.
    QString summary(int column) const;

private:
    const AssignmentCheck::Outcome *outcome(int row, int column) const;

    QStringList m_trainees;
    QVector<AssignmentBook::Progress> m_progress;
};
