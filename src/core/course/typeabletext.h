// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// A text a teacher writes or pastes, made into lines a pupil can type on the Arabic (101)
// keyboard: each line kept as written, without what no key types. The joiners and the ellipsis
// stay, as they stay in the course's own passages: the exercise types them for the pupil. Tabs
// become spaces, runs of spaces one space, and a line left empty is dropped.
class TypeableText
{
public:
    struct Result
    {
        QStringList lines;
        // Each character taken out, once, in the order first met.
        QString refused;
        // The characters the pupil types, spaces aside.
        int letters = 0;
        // The keys those take, the space bar included, Shift aside.
        int keys = 0;
    };

    static Result clean(const QString &text);
    // Whether the exercise types c for the pupil: a joiner, or the ellipsis.
    static bool typedForThePupil(QChar c);
};
