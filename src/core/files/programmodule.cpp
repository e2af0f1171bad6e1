// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

// The second folder is built from the compile-time RAQIM_MODULE_DIR appended to the program
// folder; cleanPath folds any ".." steps so the path reads as a plain folder.
QStringList ProgramModule::defaultFolders()
{
    const QString program = QCoreApplication::applicationDirPath();
    return { program,
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(RAQIM_MODULE_DIR)) };
}

QFunctionPointer ProgramModule::entryPoint(
    const QStringList &folders, const QString &fileName, const char *symbol, QString *why)
{
    QStringList errors;
    for (const QString &folder : folders) {
        // A QLibrary going out of scope does not unload its library, so an entry point resolved
        // here stays usable after the object is gone.
        QLibrary module(folder + QLatin1Char('/') + fileName);
        if (const QFunctionPointer entry = module.resolve(symbol))
            return entry;
        // Collected per folder, in the order tried, so why names every place that was looked at.
        errors << module.errorString();
    }
    if (why)
        *why = errors.join(QStringLiteral("; "));
    return nullptr;
}
