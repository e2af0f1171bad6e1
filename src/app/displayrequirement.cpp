// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayrequirement.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QtMessageHandler qtHandler = nullptr;

bool platformChosen(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return true;
    }
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

QByteArray namedDisplay()
{
    const QByteArray x11 = qgetenv("DISPLAY");
    return x11.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : x11;
}

[[noreturn]] void endForWantOfDisplay(const QByteArray &display)
{
    if (display.isEmpty()) {
        std::fputs("raqim: there is no display to open a window on (neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set).\n",
            stderr);
        std::fputs("راقم: لا توجد شاشة يفتح عليها نافذته.\n", stderr);
    } else {
        std::fprintf(
            stderr, "raqim: cannot open a window on the display %s.\n", display.constData());
        std::fprintf(stderr, "راقم: تعذّر فتح نافذة على الشاشة %s.\n", display.constData());
    }
    std::fputs("Raqim needs a graphical desktop: start it from a desktop session.\n", stderr);
    std::fputs("يحتاج راقم إلى سطح مكتب رسومي: شغّله من جلسة سطح المكتب.\n", stderr);
    std::fflush(stderr);
    // The application is half made: nothing of it may run at exit.
    std::_Exit(2);
}

// While the application starts, the one fatal message Qt gives is that no platform plugin could
// open its display; everything else goes to Qt's own handler, which has said what failed.
void watchStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        endForWantOfDisplay(namedDisplay());
    qtHandler(type, context, message);
}

} // namespace

void DisplayRequirement::check(int argc, char **argv)
{
    if (!platformChosen(argc, argv) && namedDisplay().isEmpty())
        endForWantOfDisplay({});
    qtHandler = qInstallMessageHandler(watchStart);
}

void DisplayRequirement::applicationStarted()
{
    qInstallMessageHandler(qtHandler);
}
