// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Runs of text kept in their own direction inside Arabic text, by Unicode's directional
// formatting characters. A path or a command keeps its slashes and dashes in place; a name from
// the records, whatever its script, does not pull the words around it into its own direction.
class Bidi
{
public:
    // text embedded left to right (LRE … PDF): a path or a command inside an Arabic sentence.
    static QString leftToRight(const QString &text);
    // A file's path or name as the system writes it, embedded left to right and read in the
    // order it is written: a number after Arabic letters ("الصف-2026-12-13.pdf") stays after
    // them, where the Unicode algorithm alone would carry it into their right-to-left run.
    static QString path(const QString &path);
    // text isolated with its direction taken from its first strong letter (FSI … PDI): a name or
    // a key typed by somebody, which may be Arabic or Latin.
    static QString isolated(const QString &text);
    // text isolated left to right (LRI … PDI): a file name on a printed page or in a message.
    static QString leftToRightIsolated(const QString &text);
};
