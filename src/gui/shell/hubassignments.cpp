// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hubassignments.h"

#include "assignmentbook.h"
#include "assignmenttext.h"
#include "theme.h"
#include "traineedatabase.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QThread>

namespace {

constexpr int HeadingHeight = 30;
constexpr int ButtonHeight = 34;
constexpr int ButtonGap = 8;
constexpr int CaptionMargin = 12;
constexpr qreal LargestPoints = 11.25;
constexpr qreal SmallestPoints = 9;

// The caption in the button's face: in a smaller type when it is long, cut short at its end
// when even that is too wide (its tip and its name keep it whole).
QString fitted(QPushButton *button, const QString &caption)
{
    const int room = button->width() - 2 * CaptionMargin;
    QFont font = Theme::font(Theme::ArabicTransparent, LargestPoints, true);
    for (qreal points = LargestPoints; points >= SmallestPoints; points -= 0.25) {
        font.setPointSizeF(points);
        if (QFontMetrics(font).horizontalAdvance(caption) <= room)
            break;
    }
    button->setFont(font);
    return QFontMetrics(font).elidedText(caption, Qt::ElideRight, room);
}

} // namespace

// What the reading thread hands the list: written there, then read only here.
struct HubAssignments::Reading
{
    QVector<Assignment> open;
    QVector<bool> late;
};

HubAssignments::HubAssignments(const QRect &geometry, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FraAssignments"));
    setGeometry(geometry);
    setLayoutDirection(Qt::RightToLeft);
    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("LblAssignments"));
    m_heading->setGeometry(0, 0, width(), HeadingHeight);
    m_heading->setFont(Theme::font(Theme::ArabicTransparent, 14, true));
    m_heading->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_heading->setStyleSheet(Theme::captionStyle());
    for (int index = 0; index < Shown; ++index) {
        const QRect place(0, HeadingHeight + ButtonGap + index * (ButtonHeight + ButtonGap),
            width(), ButtonHeight);
        QPushButton *button = Theme::makeButton(Theme::ButtonLook::Light,
            QStringLiteral("CmdAssignment%1").arg(index + 1), QString(),
            Theme::font(Theme::ArabicTransparent, 11.25, true), place, this);
        connect(button, &QPushButton::clicked, this, [this, index] {
            if (index < m_open.size())
                Q_EMIT chosen(m_open.at(index));
        });
        m_buttons << button;
    }
    hide();
}

HubAssignments::~HubAssignments()
{
    // The reading ends within the records' own time limits, and owns nothing of the list.
    if (m_worker)
        m_worker->wait();
}

void HubAssignments::readFor(
    const RecordsLocation &records, const QString &trainee, const QDate &today)
{
    clear();
    if (trainee.isEmpty())
        return;
    m_request = Request { records, trainee, today };
    // One reading at a time: a server that does not answer keeps the last one waiting, never
    // the window; the newest request is read when it is over.
    if (!m_worker || m_worker->isFinished())
        startReading();
}

void HubAssignments::startReading()
{
    if (!m_request)
        return;
    const Request request = *m_request;
    m_request.reset();
    auto reading = std::make_shared<Reading>();
    m_reading = reading;
    if (m_worker)
        m_worker->wait();
    m_worker.reset(QThread::create([reading, request] {
        TraineeDatabase trainees(request.records);
        // Nothing is made on the way: without records there is no work set.
        if (!trainees.exists())
            return;
        trainees.setReadOnlyUse();
        QVector<AssignmentBook::Progress> progress;
        if (trainees.openTraineeTable()
            && AssignmentBook(trainees).ofTrainee(request.trainee, request.today, &progress)) {
            for (const AssignmentBook::Progress &item : std::as_const(progress)) {
                const AssignmentCheck::State state = item.trainees.value(0).outcome.state;
                if (state == AssignmentCheck::State::Done)
                    continue;
                reading->open << item.assignment;
                reading->late << (state == AssignmentCheck::State::Late);
            }
        }
        trainees.close();
    }));
    connect(m_worker.get(), &QThread::finished, this, [this, reading] {
        showReading(reading);
        // Not from within the finished thread's own signal, which the next reading replaces.
        QMetaObject::invokeMethod(this, &HubAssignments::startReading, Qt::QueuedConnection);
    });
    m_worker->start();
}

void HubAssignments::showReading(const std::shared_ptr<Reading> &reading)
{
    // A reading started before the last clear() or readFor() is no longer wanted.
    if (reading != m_reading)
        return;
    m_reading.reset();
    show(reading->open, reading->late);
    Q_EMIT shown();
}

void HubAssignments::clear()
{
    m_reading.reset();
    m_request.reset();
    show({}, {});
}

void HubAssignments::show(const QVector<Assignment> &open, const QVector<bool> &late)
{
    m_open = open;
    const QString heading = open.size() > Shown
        ? QStringLiteral("%1 (%2)").arg(AssignmentText::PupilHeading).arg(open.size())
        : AssignmentText::PupilHeading;
    m_heading->setText(heading);
    m_heading->setAccessibleName(heading);
    for (int index = 0; index < m_buttons.size(); ++index) {
        QPushButton *button = m_buttons.at(index);
        if (index >= open.size()) {
            button->hide();
            continue;
        }
        const Assignment &assignment = open.at(index);
        const QString when = late.value(index)
            ? AssignmentText::state({ AssignmentCheck::State::Late })
            : AssignmentText::due(assignment);
        const QString caption = AssignmentText::caption(assignment) + QStringLiteral(" — ") + when;
        button->setText(fitted(button, caption));
        // Late work in the dark red of a failed score, and said so in words too.
        button->setStyleSheet(late.value(index) ? Theme::lightButtonStyle()
                    + QStringLiteral("QPushButton { color: %1; }").arg(Theme::DarkRed.name())
                                                : Theme::lightButtonStyle());
        button->setAccessibleName(caption);
        button->setToolTip(caption);
        button->show();
    }
    setVisible(!open.isEmpty() && !m_covered);
}

void HubAssignments::setCovered(bool covered)
{
    m_covered = covered;
    setVisible(!m_open.isEmpty() && !m_covered);
}

QList<QWidget *> HubAssignments::buttons() const
{
    QList<QWidget *> shown;
    for (QPushButton *button : m_buttons) {
        if (!button->isHidden())
            shown << button;
    }
    return shown;
}

QString HubAssignments::spoken() const
{
    QStringList parts { m_heading->text() };
    for (QWidget *button : buttons())
        parts << button->accessibleName();
    return parts.join(QStringLiteral("، "));
}
