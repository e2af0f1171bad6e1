// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program shows windows, so it needs a display. Without one, Qt would end it with a message
// of its own that sends the user to reinstall the program; instead the program says, in Arabic
// and English, that it needs a graphical desktop, and ends with exit status 2.
class DisplayRequirement
{
public:
    // Ends the program at once when no platform is chosen (no -platform, no QT_QPA_PLATFORM)
    // and no display is named (neither DISPLAY nor WAYLAND_DISPLAY). Otherwise watches the
    // start of the application until applicationStarted(): a display that is named but cannot
    // be reached ends the program the same way, after Qt's own account of what failed.
    static void check(int argc, char **argv);

    // The application has its display: Qt's messages go their usual way again.
    static void applicationStarted();
};
