// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "terminalpassword.h"

#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Echo off for as long as it lives, and back as it was whatever way the reading ends.
class EchoOff
{
public:
    EchoOff()
    {
        // Without a terminal (a pipe from a script) or readable settings nothing changes, and the
        // line is read as it comes.
        if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        // ECHONL still echoes the newline, so the cursor leaves the prompt's line when Enter is
        // pressed although the typed characters stay hidden.
        quiet.c_lflag |= ECHONL;
        // m_changed is set only when the change took, so the destructor never writes back settings
        // it did not alter.
        m_changed = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (m_changed)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    termios m_saved {};
    bool m_changed = false;
};

void wipe(std::string &text)
{
    // Writing through volatile keeps the zeroing from being dropped as a store that nothing reads
    // before clear().
    volatile char *bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = 0;
    text.clear();
}

} // namespace

std::optional<QString> TerminalPassword::ask(const char *prompt)
{
    std::cerr << prompt << std::flush;
    std::string line;
    bool read = false;
    {
        const EchoOff echoOff;
        read = static_cast<bool>(std::getline(std::cin, line));
    }
    if (!read) {
        wipe(line);
        std::cerr << std::endl;
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const QString password = QString::fromStdString(line);
    wipe(line);
    return password;
}
