// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationrecordings.h"

#include "caseinsensitivepath.h"

const QString DictationRecordings::Slow = QStringLiteral("slow");
const QString DictationRecordings::Normal = QStringLiteral("normal");
const QString DictationRecordings::Fast = QStringLiteral("fast");

namespace {

QString withSuffix(const QString &speed, const QVariant &selectedTest, const QString &suffix)
{
    const QString folder = DictationRecordings::folderAndLetter(speed);
    if (folder.isEmpty())
        return {};
    return folder + selectedTest.toString() + suffix;
}

} // namespace

QString DictationRecordings::folderAndLetter(const QString &speed)
{
    if (speed == Slow)
        return QStringLiteral("بطيء/S");
    if (speed == Normal)
        return QStringLiteral("وسط/M");
    if (speed == Fast)
        return QStringLiteral("سريع1/F");
    return {};
}

QString DictationRecordings::relativePath(const QString &speed, const QVariant &selectedTest)
{
    return withSuffix(speed, selectedTest, QStringLiteral(".wav"));
}

QString DictationRecordings::shippedRelativePath(const QString &speed, const QVariant &selectedTest)
{
    return withSuffix(speed, selectedTest, QStringLiteral(".opus"));
}

QString DictationRecordings::find(const QString &mediaFolder, const QString &baseFolder,
    const QString &speed, const QVariant &selectedTest)
{
    for (const QString &relative :
        { relativePath(speed, selectedTest), shippedRelativePath(speed, selectedTest) }) {
        if (relative.isEmpty())
            return {};
        const CaseInsensitivePath::Result found
            = CaseInsensitivePath::resolve(mediaFolder + relative, baseFolder);
        if (found.exists)
            return found.path;
    }
    return {};
}
