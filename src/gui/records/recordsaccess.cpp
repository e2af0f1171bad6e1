// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsaccess.h"

#include "appstate.h"
#include "messagebox.h"
#include "pageframe.h"
#include "traineedatabase.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <atomic>

const QString RecordsAccess::TryAgainQuestion = QStringLiteral("هل تريد المحاولة مرة أخرى؟");

RecordsLocation RecordsAccess::location()
{
    const AppState &state = appState();
    return RecordsLocation::chosen(state.recordsFolder, state.recordsDatabase);
}

PageFrame RecordsAccess::pageFrame()
{
    return PageFrame(PageFrame::locationOf(location()), QDate::currentDate());
}

RecordsAccess::RecordsAccess(TraineeDatabase &trainees)
    : m_trainees(trainees)
{
    m_trainees.setWaiting([this] {
        // From the step's thread, the cursor is shown by the window's.
        if (QThread::currentThread() == qApp->thread())
            waiting();
        else
            QMetaObject::invokeMethod(
                qApp, [this] { waiting(); }, Qt::QueuedConnection);
    });
    if (m_trainees.location().isServer()) {
        m_worker = std::make_unique<QThread>();
        m_worker->setObjectName(QStringLiteral("records"));
        m_onWorker = std::make_unique<QObject>();
        m_onWorker->moveToThread(m_worker.get());
        m_worker->start();
    }
}

RecordsAccess::~RecordsAccess()
{
    m_trainees.setWaiting({});
    if (m_worker) {
        // The connection goes on the thread that made it.
        runStep([this] {
            m_trainees.close();
            return true;
        });
        m_worker->quit();
        m_worker->wait();
        m_onWorker.reset();
    }
}

void RecordsAccess::pause(int milliseconds)
{
    waiting();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

bool RecordsAccess::runStep(const std::function<bool()> &step)
{
    if (!m_worker)
        return step();
    bool done = false;
    std::atomic<bool> over { false };
    QEventLoop loop;
    QMetaObject::invokeMethod(
        m_onWorker.get(),
        [&] {
            done = step();
            over = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // The window draws itself meanwhile; the trainee's keys and clicks wait for the step.
    while (!over)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // What the step's thread asked of the window (the busy cursor) is done before the step is
    // over, not after the cursor has been put back: a step that failed at once may end before
    // the loop ran at all.
    QCoreApplication::sendPostedEvents(qApp, QEvent::MetaCall);
    return done;
}

void RecordsAccess::waiting()
{
    // Shown only once the file has kept the program waiting, or when a server is called on: an
    // ordinary step on a file is over before any cursor could be seen.
    if (m_cursorShown)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_cursorShown = true;
}

bool RecordsAccess::attempt(const std::function<bool()> &step)
{
    const bool done = runStep(step);
    if (m_cursorShown) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorShown = false;
    }
    return done;
}

RecordsAccess::Outcome RecordsAccess::settle(const std::function<bool()> &step)
{
    while (m_trainees.failure() == TraineeDatabase::Failure::Busy) {
        if (!MessageBox::ask({ m_trainees.failureMessage(), TryAgainQuestion }))
            return Outcome::GivenUp;
        if (attempt(step))
            return Outcome::Done;
    }
    return Outcome::Failed;
}

void RecordsAccess::tellSetAside()
{
    if (m_trainees.setAsideCount() > 0)
        MessageBox::tell({ m_trainees.setAsideMessage() });
}

void RecordsAccess::tellSchemaBehind()
{
    if (m_trainees.schemaBehind())
        MessageBox::tell({ m_trainees.schemaBehindMessage() });
}

RecordsAccess::Outcome RecordsAccess::run(const std::function<bool()> &step)
{
    return attempt(step) ? Outcome::Done : settle(step);
}
