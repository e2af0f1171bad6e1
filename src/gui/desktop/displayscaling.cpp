// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displayscaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

// Whether Qt will run on X with no scaling of its own: then the display's size in Qt's units is
// its size in pixels, which the X server tells at once. Otherwise (another platform, a scale the
// user or the desktop set) only Qt itself can tell.
bool qtShowsX11PixelsAsTheyAre(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strncmp(argv[i], "-platform=", 10) == 0)
            return false;
    }
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return false;
    if (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland")
        return false;
    for (const char *variable : { "QT_SCREEN_SCALE_FACTORS", "QT_USE_PHYSICAL_DPI",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI" }) {
        if (qEnvironmentVariableIsSet(variable))
            return false;
    }
    return true;
}

// The desktop's font resolution (Xft.dpi in the root window's resources), which Qt turns into a
// scale of its own; 0 when none is set.
int x11FontDpi(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, false, root, XCB_ATOM_RESOURCE_MANAGER, XCB_ATOM_STRING, 0, 16 * 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return 0;
    const QByteArray resources(static_cast<const char *>(xcb_get_property_value(reply)),
        xcb_get_property_value_length(reply));
    free(reply);
    for (const QByteArray &line : resources.split('\n')) {
        if (line.startsWith("Xft.dpi:"))
            return qRound(line.mid(8).trimmed().toDouble());
    }
    return 0;
}

// The primary monitor's size in pixels as Qt's X platform finds it: the monitor marked primary,
// else the first one, else the whole screen. Empty when the X server cannot be asked, or when
// Qt would scale what it reports.
QSize x11PrimaryMonitorSize()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    QSize size;
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return size;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_screen_t *screen = screens.data;
    const int fontDpi = screen ? x11FontDpi(connection, screen->root) : 0;
    if (screen && (fontDpi == 0 || fontDpi == 96)) {
        size = QSize(screen->width_in_pixels, screen->height_in_pixels);
        const xcb_randr_get_monitors_cookie_t cookie
            = xcb_randr_get_monitors(connection, screen->root, true);
        if (xcb_randr_get_monitors_reply_t *reply
            = xcb_randr_get_monitors_reply(connection, cookie, nullptr)) {
            QSize first;
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem;
                 xcb_randr_monitor_info_next(&it)) {
                const QSize monitor(it.data->width, it.data->height);
                if (first.isEmpty())
                    first = monitor;
                if (it.data->primary) {
                    first = monitor;
                    break;
                }
            }
            if (!first.isEmpty())
                size = first;
            free(reply);
        }
    }
    xcb_disconnect(connection);
    return size;
}

} // namespace

double DisplayScaling::factorFor(const QSize &displaySize)
{
    if (displaySize.isEmpty())
        return 1.0;
    const double factor = std::min(
        double(displaySize.width()) / DesignWidth, double(displaySize.height()) / DesignHeight);
    return std::max(factor, 0.5);
}

void DisplayScaling::applyBeforeApplication(int &argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    // Asking the X server is a matter of a millisecond; a short-lived QGuiApplication, which
    // tells on any platform, costs a good share of the start-up.
    QSize displaySize = qtShowsX11PixelsAsTheyAre(argc, argv) ? x11PrimaryMonitorSize() : QSize();
    if (displaySize.isEmpty()) {
        QGuiApplication probe(argc, argv);
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            displaySize = screen->size();
    }
    const double factor = factorFor(displaySize);
    if (qFuzzyCompare(factor, 1.0))
        return;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'f', 4));
}
