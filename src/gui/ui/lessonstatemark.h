// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The mark beside a lesson's button on the hub: a padlock while the lesson is not yet open, a
// green badge with the score once its pass test is passed, nothing otherwise (no empty frame is
// left). Assistive tools read it by what it shows.
class LessonStateMark : public QWidget
{
    Q_OBJECT
public:
    enum class State { Open, Locked, Passed };

    static const QString LockedName;
    // %1 is the score, as the records hold it.
    static const QString PassedName;
    static const QString PassedWithoutScoreName;

    explicit LessonStateMark(const QString &name, const QRect &geometry, QWidget *parent);

    void showOpen();
    void showLocked();
    void showPassed(const QString &score);

    State state() const { return m_state; }
    QString score() const { return m_score; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintLock(QPainter &painter) const;
    void paintPassed(QPainter &painter) const;

    State m_state = State::Open;
    QString m_score;
};
