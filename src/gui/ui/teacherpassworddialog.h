// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frameddialog.h"

#include <functional>

class QLabel;
class QLineEdit;

// The teacher's sign-in: a modal, right-to-left box in the program's dialog look with the
// password field (shown as dots), Enter and Cancel. Each password is handed to the check; a
// refused one is cleared from the field and the check's answer shown in the box, which stays for
// another try. Nothing typed is kept once the box closes.
class TeacherPasswordDialog : public FramedDialog
{
    Q_OBJECT
public:
    static const QString Title;
    static const QString Prompt;
    static const QString OkCaption;
    static const QString CancelCaption;

    // Empty when the password is right; else what to tell the teacher.
    using Check = std::function<QString(const QString &password)>;

    explicit TeacherPasswordDialog(Check check, QWidget *parent = nullptr);
    ~TeacherPasswordDialog() override;

    // Shows the box in the middle of its parent's window (or of the screen) and waits: true
    // once the check let a password in, false when the teacher cancelled.
    bool ask();

    QString refusal() const;

private:
    void tryPassword();

    Check m_check;
    QLineEdit *m_password;
    QLabel *m_refusal;
};
