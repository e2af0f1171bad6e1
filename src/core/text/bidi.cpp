// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bidi.h"

#include <QDir>

namespace {

const QChar LeftToRightEmbedding(0x202A);
const QChar PopDirectionalFormatting(0x202C);
const QChar LeftToRightIsolate(0x2066);
const QChar FirstStrongIsolate(0x2068);
const QChar PopDirectionalIsolate(0x2069);
const QChar LeftToRightMark(0x200E);

// A left-to-right mark before each number that follows right-to-left letters: after them the
// Unicode algorithm reads the digits as Arabic numbers, which join the letters' run and are laid
// out with it from the right.
QString numbersInWrittenOrder(const QString &text)
{
    QString ordered;
    ordered.reserve(text.size() + 4);
    bool afterRightToLeft = false;
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
            afterRightToLeft = true;
            break;
        case QChar::DirL:
            afterRightToLeft = false;
            break;
        case QChar::DirEN:
            if (afterRightToLeft)
                ordered.append(LeftToRightMark);
            afterRightToLeft = false;
            break;
        default:
            break;
        }
        ordered.append(c);
    }
    return ordered;
}

} // namespace

QString Bidi::leftToRight(const QString &text)
{
    return LeftToRightEmbedding + text + PopDirectionalFormatting;
}

QString Bidi::path(const QString &path)
{
    return leftToRight(numbersInWrittenOrder(QDir::toNativeSeparators(path)));
}

QString Bidi::isolated(const QString &text)
{
    return FirstStrongIsolate + text + PopDirectionalIsolate;
}

QString Bidi::leftToRightIsolated(const QString &text)
{
    return LeftToRightIsolate + text + PopDirectionalIsolate;
}
