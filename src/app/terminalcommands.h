// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CommandLine;

// The runs that answer on the terminal and end the program without a window. None opens a
// connection to the display, so they work on a school's server, in a scheduled job, or over
// ssh. Each makes the application it needs from argc and argv, where the parser reports a
// fault in the options, and returns the program's exit status.
namespace TerminalCommands {

// --help, --help-all and --version: the parser answers them and ends the program.
int answer(CommandLine &commandLine, int &argc, char **argv);

// --init-database: the trainee records' tables made (or brought to this version) on a server.
int initializeDatabase(CommandLine &commandLine, int &argc, char **argv);

// --set-teacher-password: the teacher's password, asked twice without echo, kept as its hash in
// the machine's raqim.conf.
int setTeacherPassword(CommandLine &commandLine, int &argc, char **argv);

// --export-csv: the attempts kept in the records the program itself would use, as CSV.
int exportAttempts(CommandLine &commandLine, int &argc, char **argv);

// --report-pdf and --certificate-pdf: a trainee's report or certificate, or the class overview,
// as PDF.
int writePdfs(CommandLine &commandLine, int &argc, char **argv);

} // namespace TerminalCommands
