// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationrecordings.h"

#include "caseinsensitivepath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <sys/types.h>

// Speeds are matched exactly, so any other spelling, such as "Slow", leads to no folder and no
// recording.
const QString DictationRecordings::Slow = QStringLiteral("slow");
const QString DictationRecordings::Normal = QStringLiteral("normal");
const QString DictationRecordings::Fast = QStringLiteral("fast");
const QString DictationRecordings::BeingMadeMarker = QStringLiteral(".recordings-being-made");

namespace {

// Joins the speed's folder and letter, the test's name and the suffix. For example, Fast, 3 and
// ".opus" give "سريع1/F3.opus". An unknown speed gives empty, and callers read that as no
// recording.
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
        // Both names are empty together, since they differ only in suffix, so the first empty one
        // ends the search.
        if (relative.isEmpty())
            return {};
        const CaseInsensitivePath::Result found
            = CaseInsensitivePath::resolve(mediaFolder + relative, baseFolder);
        if (found.exists)
            return found.path;
    }
    return {};
}

bool DictationRecordings::markBeingMade(const QString &mediaFolder)
{
    // QSaveFile writes to a temporary file and puts it in place only on commit(), so a reader
    // never sees a half-written id. Each && stops at the first failure, and a save that is not
    // committed leaves any earlier marker as it was.
    QSaveFile marker(QDir(mediaFolder).filePath(BeingMadeMarker));
    return marker.open(QIODevice::WriteOnly)
        && marker.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n') > 0
        && marker.commit();
}

bool DictationRecordings::clearBeingMade(const QString &mediaFolder)
{
    const QString marker = QDir(mediaFolder).filePath(BeingMadeMarker);
    // A failed remove still succeeds when no marker is there, so clearing a folder that was never
    // marked returns true.
    return QFile::remove(marker) || !QFileInfo::exists(marker);
}

bool DictationRecordings::beingMade(const QString &mediaFolder, const QString &baseFolder)
{
    const CaseInsensitivePath::Result marker
        = CaseInsensitivePath::resolve(mediaFolder + BeingMadeMarker, baseFolder);
    if (!marker.exists)
        return false;
    // The age comes from the file's modification time, which the commit in markBeingMade() sets; a
    // marker older than LongestMakingSeconds is ignored whatever id it holds.
    const QFileInfo info(marker.path);
    // A process id of a maker killed long ago may have been given to another process since.
    if (info.lastModified().secsTo(QDateTime::currentDateTime()) > LongestMakingSeconds)
        return false;
    QFile file(marker.path);
    // A marker that cannot be read counts as no making under way.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool number = false;
    // Only a short first line is read: "4242\n" gives 4242, and text that is not a number sets
    // number to false.
    const qint64 pid = file.readLine(32).trimmed().toLongLong(&number);
    // Zero and negative ids are turned away before kill(), where they would address a group of
    // processes rather than one.
    if (!number || pid <= 0)
        return false;
    // Signal 0 only asks whether the process is there; EPERM: it is, another user's.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
