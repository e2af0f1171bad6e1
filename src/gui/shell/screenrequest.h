// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// What a screen hands the screen it opens, beyond the choices kept in AppState: the opened screen
// is made with it, and nothing of it outlives that screen.
struct ScreenRequest
{

    // The lesson screen: a weak-key practice of lines, typed in place of the selected lesson.
    static ScreenRequest practice(const QStringList &lines)
    {
        ScreenRequest request;
        request.practiceLines = lines;
        return request;
    }

    // The progress screen: the progress of trainee, the one signed in or one looked up.
    static ScreenRequest progressOf(const QString &trainee)
    {
        ScreenRequest request;
        request.trainee = trainee;
        return request;
    }

    // The classes screen, and a class's assignments: the class chosen on the screen that opened
    // it.
    static ScreenRequest classOf(qint64 classId)
    {
        ScreenRequest request;
        request.classId = classId;
        return request;
    }

    // The lines of a weak-key practice; empty for the selected lesson itself.
    QStringList practiceLines;
    // The trainee whose progress is shown.
    QString trainee;
    // The class chosen first; 0 for none.
    qint64 classId = 0;
};
