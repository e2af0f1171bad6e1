// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// A password typed on the terminal: the prompt on stderr, the typing not echoed while stdin is a
// terminal (read as a line when it is a pipe, as a script gives it). The buffers that held it are
// wiped.
class TerminalPassword
{
public:
    // The line typed, without its line end; nothing when stdin ended first.
    static std::optional<QString> ask(const char *prompt);
};
