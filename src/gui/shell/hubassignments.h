// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "assignment.h"
#include "recordslocation.h"

#include <QDate>
#include <QVector>
#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QThread;

// The signed-in pupil's open assignments on the hub, under the heading "واجباتي": a button each,
// soonest due first, late ones saying so; a press opens the assignment's screen. Read from the
// records on a thread of its own (a lab's server may be slow to answer), so the hub draws itself
// meanwhile; nothing shows for a pupil with no work set, nor when the records cannot say.
class HubAssignments : public QWidget
{
    Q_OBJECT
public:
    // As many as the hub's panel holds; the heading counts them all.
    static constexpr int Shown = 4;

    explicit HubAssignments(const QRect &geometry, QWidget *parent);
    ~HubAssignments() override;

    // Reads the open assignments of trainee in records anew, as of today; shown when read.
    void readFor(const RecordsLocation &records, const QString &trainee, const QDate &today);
    // Shows nothing, and forgets a reading under way.
    void clear();

    bool isEmpty() const { return m_open.isEmpty(); }
    // While the hub's panel shows a lesson's description, the list gives it the room.
    void setCovered(bool covered);
    // The buttons shown, in reading order.
    QList<QWidget *> buttons() const;
    // What the voice says of the list: the heading and each assignment.
    QString spoken() const;

Q_SIGNALS:
    void chosen(const Assignment &assignment);
    // A reading has been shown (empty, maybe).
    void shown();

private:
    struct Reading;
    struct Request
    {
        RecordsLocation records;
        QString trainee;
        QDate today;
    };
    void startReading();
    void showReading(const std::shared_ptr<Reading> &reading);
    void show(const QVector<Assignment> &open, const QVector<bool> &late);

    QLabel *m_heading;
    QVector<QPushButton *> m_buttons;
    QVector<Assignment> m_open;
    bool m_covered = false;
    std::optional<Request> m_request;
    std::shared_ptr<Reading> m_reading;
    std::unique_ptr<QThread> m_worker;
};
