#include "recordsaccess.h"

#include "appstate.h"
#include "messagebox.h"
#include "traineedatabase.h"

#include <QCursor>
#include <QGuiApplication>

const QString RecordsAccess::TryAgainQuestion = QStringLiteral("هل تريد المحاولة مرة أخرى؟");

RecordsLocation RecordsAccess::location()
{
    const AppState &state = appState();
    return RecordsLocation::chosen(state.RecordsFolder, state.RecordsDatabase);
}

RecordsAccess::RecordsAccess(TraineeDatabase &trainees)
    : m_trainees(trainees)
{
    m_trainees.setWaiting([this] { waiting(); });
}

RecordsAccess::~RecordsAccess()
{
    m_trainees.setWaiting({});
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
    const bool done = step();
    if (m_cursorShown) {
        QGuiApplication::restoreOverrideCursor();
        m_cursorShown = false;
    }
    return done;
}

RecordsAccess::Outcome RecordsAccess::settle(const std::function<bool()> &step)
{
    while (m_trainees.failure() == TraineeDatabase::Failure::Busy) {
        ShowMessageBox(m_trainees.failureMessage() + QStringLiteral("\r\n") + TryAgainQuestion,
            QStringLiteral("YesNo"));
        if (appState().MessageAnswer != QLatin1String("yes"))
            return Outcome::GivenUp;
        if (attempt(step))
            return Outcome::Done;
    }
    return Outcome::Failed;
}

void RecordsAccess::tellSetAside()
{
    if (m_trainees.setAsideCount() > 0)
        ShowMessageBox(m_trainees.setAsideMessage(), QStringLiteral("ok"));
}

void RecordsAccess::tellSchemaBehind()
{
    if (m_trainees.schemaBehind())
        ShowMessageBox(m_trainees.schemaBehindMessage(), QStringLiteral("ok"));
}

RecordsAccess::Outcome RecordsAccess::run(const std::function<bool()> &step)
{
    return attempt(step) ? Outcome::Done : settle(step);
}
