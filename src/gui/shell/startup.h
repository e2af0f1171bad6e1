// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

struct AppState;
class QByteArray;

// The one-time start-up of a run: reads main.ini from the program folder, works out the media
// and program folders, switches the keyboard to Arabic and shows the backdrop. The records are
// kept in the program folder unless the caller knows better (an installed program).
class Startup
{
public:
    struct Hooks
    {
        std::function<void()> loadArabicLayout;
        std::function<void()> showBackdrop;
    };

    enum class Outcome { Done, AlreadyDone, ConfigUnreadable };

    struct Result
    {
        Outcome outcome = Outcome::Done;
        // The main.ini that was read, or that could not be read.
        QString configPath;
    };

    static Result run(AppState &state, const QString &programFolder, const Hooks &hooks);

    // The media folder named by the text of main.ini: the text after the first "=", upper case,
    // without a SETUP folder, ending in one separator ("/" or "\", as the value is written).
    static QString mediaFolderFromConfig(const QString &configText);

    // The program folder ending in exactly one "/".
    static QString appFolderFrom(const QString &programFolder);

    // main.ini is UTF-8 (with or without a byte-order mark) or, with its byte-order mark,
    // UTF-16 or UTF-32; older files are in the Windows Arabic code page.
    static QString decodeConfig(const QByteArray &bytes);
};
