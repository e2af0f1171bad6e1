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

} // namespace

QString Bidi::leftToRight(const QString &text)
{
    return LeftToRightEmbedding + text + PopDirectionalFormatting;
}

QString Bidi::path(const QString &path)
{
    return leftToRight(QDir::toNativeSeparators(path));
}

QString Bidi::isolated(const QString &text)
{
    return FirstStrongIsolate + text + PopDirectionalIsolate;
}

QString Bidi::leftToRightIsolated(const QString &text)
{
    return LeftToRightIsolate + text + PopDirectionalIsolate;
}
