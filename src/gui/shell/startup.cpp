// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "appstate.h"
#include "caseinsensitivepath.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The name passed to CaseInsensitivePath::findEntry; when no entry is found, run reports this name
// joined to the folder as the unreadable path.
const QString ConfigFileName = QStringLiteral("main.ini");

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

} // namespace

// Tries these in order: a byte-order mark for any encoding but UTF-8, then strict UTF-8, then the
// Windows Arabic code page, and Latin-1 when that codec is not available.
QString Startup::decodeConfig(const QByteArray &bytes)
{
    // Notepad's "Unicode" is UTF-16 with a byte-order mark; the mark names the encoding.
    const std::optional<QStringConverter::Encoding> marked
        = QStringConverter::encodingForData(bytes);
    // A UTF-8 mark is left to the strict decoder below, so invalid bytes after it still fall back
    // to the code page.
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    // Stateless keeps no state between calls, so the one decode judges the bytes as a complete
    // input and hasError reports any invalid sequence.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder arabicCodePage("windows-1256");
    if (arabicCodePage.isValid())
        return arabicCodePage.decode(bytes);
    // Each byte maps to one character, so this step always yields text.
    return QString::fromLatin1(bytes);
}

// For "Media=d:\setup\sounds" the text after the first "=" is "d:\setup\sounds". It becomes
// "D:\SETUP\SOUNDS", loses "SETUP\" to give "D:\SOUNDS", and gains a trailing backslash:
// "D:\SOUNDS\".
QString Startup::mediaFolderFromConfig(const QString &configText)
{
    QString text = configText;
    // Every carriage return and line feed is removed, so the lines of a longer file are joined
    // rather than only the first one kept.
    text.remove(QChar(13));
    text.remove(QChar(10));

    const qsizetype equals = text.indexOf(QLatin1Char('='));
    // With no "=", the whole text is taken as the value.
    if (equals >= 0)
        text = text.mid(equals + 1);

    text = text.toUpper().trimmed();
    // Every occurrence is removed, not only a leading one.
    text.remove(QStringLiteral("SETUP\\"));
    text.remove(QStringLiteral("SETUP/"));

    // An empty value contains no backslash, so it becomes a bare "/".
    if (text.isEmpty() || !isSeparator(text.back())) {
        // A value written with backslashes keeps them; anything else gets the native "/".
        const bool backslashes
            = text.contains(QLatin1Char('\\')) && !text.contains(QLatin1Char('/'));
        text += backslashes ? QLatin1Char('\\') : QLatin1Char('/');
    }
    return text;
}

// Adds "/" only when the folder does not already end in one; an empty folder gives "/".
QString Startup::appFolderFrom(const QString &programFolder)
{
    if (programFolder.endsWith(QLatin1Char('/')))
        return programFolder;
    return programFolder + QLatin1Char('/');
}

Startup::Result Startup::run(AppState &state, const QString &programFolder, const Hooks &hooks)
{
    // A second run changes nothing and reports no path.
    if (state.startupDone)
        return { Outcome::AlreadyDone, {} };

    const QString folder = appFolderFrom(programFolder);
    const QString entry = CaseInsensitivePath::findEntry(folder, ConfigFileName);
    const QString configPath = folder + (entry.isEmpty() ? ConfigFileName : entry);
    QFile config(configPath);
    // A missing entry and a failed open are both reported with the path that was tried, before any
    // state is changed.
    if (entry.isEmpty() || !config.open(QIODevice::ReadOnly))
        return { Outcome::ConfigUnreadable, configPath };
    const QByteArray bytes = config.readAll();
    // A read error is treated as unreadable too, so a failed run leaves the state untouched and
    // may be run again.
    if (config.error() != QFileDevice::NoError)
        return { Outcome::ConfigUnreadable, configPath };
    config.close();
    state.mediaFolder = mediaFolderFromConfig(decodeConfig(bytes));
    if (hooks.loadArabicLayout)
        hooks.loadArabicLayout();
    // startupDone and the folders are already set when the showBackdrop hook runs, but not yet
    // when the keyboard hook runs.
    state.startupDone = true;
    state.appFolder = appFolderFrom(programFolder);
    state.recordsFolder = state.appFolder;
    if (hooks.showBackdrop)
        hooks.showBackdrop();
    return { Outcome::Done, configPath };
}
