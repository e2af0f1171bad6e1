// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lessoncatalogue.h"

#include <QString>
#include <QStringList>

// What the hub says about each of the fourteen lessons when the pointer rests on its button.
class LessonDescriptions
{
public:
    static constexpr int LessonCount = LessonCatalogue::LessonCount;
    static const QString Introduction;

    // The lesson's name, as drawn on its button: "الدرس الأول" for lesson 1.
    static QString title(int lesson);

    // The name, an empty line, the introduction, the new letters and, after the first lesson,
    // the practice line: lines joined by carriage returns.
    static QString description(int lesson);
};
