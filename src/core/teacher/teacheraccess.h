// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether the class's records are the teacher's alone in this run, and the teacher's sign-in.
//
// A lab's server always has its teacher: the server role ServerRole, whose password the teacher
// gives. One PC's Text.mdb has one when the machine's raqim.conf holds a teacher password
// (TeacherPasswordFile). Without either, as on a PC at home, whoever uses the program reads the
// report as before.
//
// The teacher stays signed in for the rest of the run, or until signOut(). On a server the
// password is kept here, in memory only, for the teacher's connections; it is never written,
// shown or logged.
class TeacherAccess
{
public:
    static const QString ServerRole;

    enum class Kind {
        None, // no teacher: the report is open to whoever uses the PC
        MachinePassword, // the hash in the machine's raqim.conf
        ServerRole, // the server's teacher role
    };
    enum class Outcome { SignedIn, WrongPassword, Unreachable };

    TeacherAccess() = default;
    ~TeacherAccess();
    // One sign-in per run, whose password is not copied about; a fresh state of the run (as the
    // tests start each case) takes the place of the old one, wiping its password.
    TeacherAccess(const TeacherAccess &) = delete;
    TeacherAccess &operator=(const TeacherAccess &) = delete;
    TeacherAccess(TeacherAccess &&other) noexcept;
    TeacherAccess &operator=(TeacherAccess &&other) noexcept;

    // Who the teacher is for the records at serverAddress (empty for Text.mdb).
    static Kind kindFor(const QString &serverAddress);
    // What to tell of a refused sign-in, in Arabic; it repeats nothing of what was typed.
    static QString refusal(Outcome outcome);

    // Checks password: against the machine's hash for a file, by connecting as the teacher's
    // role for a server. Signed in on success; a refusal leaves the run as it was.
    Outcome signIn(const QString &serverAddress, const QString &password);
    void signOut();
    bool isSignedIn() const { return m_signedIn; }

    // Whether the teacher's things (others' reports, the class, the export, others' printouts)
    // are open: no teacher for these records, or the teacher signed in.
    bool admits(const QString &serverAddress) const;

    // The address the teacher's screens read the records from: serverAddress as the teacher's
    // role once the teacher is signed in on a server, serverAddress itself otherwise.
    QString readingAddress(const QString &serverAddress) const;
    // The teacher's password for a connection as ServerRole; empty unless signed in on a server.
    QString serverPassword() const { return m_password; }

    // serverAddress with its user replaced by the teacher's role.
    static QString asTeacher(const QString &serverAddress);

private:
    static Outcome tryServer(const QString &teacherAddress, const QString &password);
    void wipePassword();

    bool m_signedIn = false;
    QString m_password;
};
