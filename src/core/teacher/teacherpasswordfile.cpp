// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacherpasswordfile.h"

#include "passwordhash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>

const QString TeacherPasswordFile::Key = QStringLiteral("TeacherPassword");

namespace {

// The names ProgramSettings and the records' Database= line read raqim.conf under.
QSettings machineSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("raqim"),
        QStringLiteral("raqim"));
}

// Every PC user reads the machine's settings; only root writes them.
constexpr QFileDevice::Permissions ReadableByAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The file's lines with the key's line in the general section (before any [section]) replaced,
// or added at its end.
QByteArray withKey(const QByteArray &old, const QByteArray &line)
{
    QList<QByteArray> lines = old.split('\n');
    if (!old.isEmpty() && old.endsWith('\n'))
        lines.removeLast();
    const QRegularExpression keyLine(QStringLiteral("^\\s*%1\\s*=").arg(TeacherPasswordFile::Key),
        QRegularExpression::CaseInsensitiveOption);
    qsizetype generalEnd = lines.size();
    bool inGeneral = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (trimmed.startsWith('[')) {
            inGeneral = trimmed.compare("[General]", Qt::CaseInsensitive) == 0;
            if (!inGeneral && generalEnd == lines.size())
                generalEnd = i;
            continue;
        }
        if (inGeneral && keyLine.match(QString::fromUtf8(lines[i])).hasMatch()) {
            lines[i] = line;
            return lines.join('\n') + '\n';
        }
    }
    // Before the first other section, past the blank lines that end the general one.
    qsizetype at = generalEnd;
    while (at > 0 && lines[at - 1].trimmed().isEmpty() && at < lines.size())
        --at;
    lines.insert(at, line);
    return lines.join('\n') + '\n';
}

} // namespace

QString TeacherPasswordFile::path()
{
    return machineSettings().fileName();
}

QString TeacherPasswordFile::hash()
{
    const QSettings machine = machineSettings();
    const QVariant value = machine.value(Key);
    // A hash written without quotes reads as a list at its commas.
    const QString text = value.metaType().id() == QMetaType::QStringList
        ? value.toStringList().join(QLatin1Char(','))
        : value.toString();
    return PasswordHash::isHash(text.trimmed()) ? text.trimmed() : QString();
}

bool TeacherPasswordFile::store(const QString &hash, QString *error)
{
    const QString file = path();
    QFile old(file);
    QByteArray text;
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(file, old.errorString());
            return false;
        }
        text = old.readAll();
        old.close();
    }
    if (!QDir().mkpath(QFileInfo(file).path())) {
        *error = QStringLiteral("cannot make the folder of %1").arg(file);
        return false;
    }
    // Quoted: the hash holds commas, which would otherwise read as a list.
    const QByteArray line = Key.toUtf8() + "=\"" + hash.toUtf8() + '"';
    const QFileDevice::Permissions permissions
        = old.exists() ? (old.permissions() | QFileDevice::ReadOther) : ReadableByAll;
    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(file, save.errorString());
        return false;
    }
    const QByteArray written = withKey(text, line);
    if (save.write(written) != written.size() || !save.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(file, save.errorString());
        return false;
    }
    if (!QFile::setPermissions(file, permissions)) {
        *error = QStringLiteral("cannot make %1 readable by every user").arg(file);
        return false;
    }
    return true;
}
