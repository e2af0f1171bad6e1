// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The pass test of every lesson: three or four of the lesson's own sentences, in the lesson's
// order, each to be typed four times. The sentences are the lesson catalogue's, not copies.
class PassTestCatalogue
{
public:
    // The lines of the test taken after lesson 1 to 14; empty for any other number.
    static QStringList lines(int lesson);

    // The name of the routine that fills a lesson's test. The diacritics lesson (12) and the
    // digits and signs lesson (14) have each other's routine names.
    static QString routineName(int lesson);
};
