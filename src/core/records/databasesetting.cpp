// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "databasesetting.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

const QString DatabaseSetting::Key = QStringLiteral("Database");

QString DatabaseSetting::chosen(const QString &commandLine)
{
    const QString given = commandLine.trimmed();
    return given.isEmpty() ? configured() : given;
}

QString DatabaseSetting::configured()
{
    // The user's file first, then the machine's: QSettings looks in $XDG_CONFIG_HOME and then in
    // $XDG_CONFIG_DIRS (/etc/xdg) for raqim/raqim.conf.
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("raqim"),
        QStringLiteral("raqim"));
    const QVariant value = settings.value(Key);
    // An unquoted value with a comma in it reads as a list.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).trimmed();
    return value.toString().trimmed();
}
