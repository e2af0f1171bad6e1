// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordslocation.h"

#include <QString>
#include <functional>
#include <memory>

class PageFrame;
class QObject;
class QThread;
class TraineeDatabase;

// How a screen works on the trainee records when another program holds the file: while a step
// waits for it the busy cursor shows, and when the file stays held the user is told that it is
// in use and asked whether to try again. Made for one screen's handler, around its own
// TraineeDatabase.
//
// On a lab's server a step may wait seconds for a server that does not answer (its time limits
// end the wait, and the score is kept on this PC): the steps then run on a thread of their own,
// which keeps the connection for as long as this object lives, while the window goes on drawing
// itself with the busy cursor and keeps the trainee's keys until the step is over.
class RecordsAccess
{
public:
    enum class Outcome {
        Done,
        Failed, // for another reason than a held file: the caller tells failureMessage()
        GivenUp, // the file stayed held and the user chose not to try again
    };

    static const QString TryAgainQuestion;

    // Where the run keeps its records: the server it was given, or Text.mdb in its records
    // folder.
    static RecordsLocation location();
    // The frame of a page printed from those records today: where they are kept, and the day.
    static PageFrame pageFrame();

    explicit RecordsAccess(TraineeDatabase &trainees);
    ~RecordsAccess();
    RecordsAccess(const RecordsAccess &) = delete;
    RecordsAccess &operator=(const RecordsAccess &) = delete;

    // Runs step (calls on the database, true when they went through) once, the busy cursor
    // showing while it waits for the file. Asks nothing.
    bool attempt(const std::function<bool()> &step);
    // After a failed attempt: while the file is held, asks whether to try again and does.
    Outcome settle(const std::function<bool()> &step);
    // attempt, then settle.
    Outcome run(const std::function<bool()> &step);
    // Waits, the window drawing itself and the busy cursor showing, before a step is tried again.
    void pause(int milliseconds);
    // Tells what the records' server refused for good of the writes kept on this PC, if any (set
    // aside, not lost): the trainee passes it on to whoever looks after the server.
    void tellSetAside();
    // Tells that the server's records are of an earlier version than the program's, if so.
    void tellSchemaBehind();

private:
    void waiting();

    bool runStep(const std::function<bool()> &step);

    TraineeDatabase &m_trainees;
    bool m_cursorShown = false;
    std::unique_ptr<QThread> m_worker;
    // Lives on the worker: what is asked of it runs there.
    std::unique_ptr<QObject> m_onWorker;
};
