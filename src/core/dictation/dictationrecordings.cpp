#include "dictationrecordings.h"

const QString DictationRecordings::Slow = QStringLiteral("slow");
const QString DictationRecordings::Normal = QStringLiteral("normal");
const QString DictationRecordings::Fast = QStringLiteral("fast");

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
    const QString folder = folderAndLetter(speed);
    if (folder.isEmpty())
        return {};
    return folder + selectedTest.toString() + QStringLiteral(".wav");
}
