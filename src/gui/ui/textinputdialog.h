// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frameddialog.h"

class QLabel;
class QLineEdit;

// A modal, right-to-left question with a typed answer, styled like the screens.
class TextInputDialog : public FramedDialog
{
    Q_OBJECT
public:
    TextInputDialog(const QString &prompt, const QString &title, const QString &proposed,
        QWidget *parent = nullptr);

    // The typed answer, or empty text when the dialog is cancelled. A position places the
    // dialog's top-left corner on the screen; without one it is centred.
    static QString ask(const QString &prompt, const QString &title, const QString &proposed,
        const QPoint &position = QPoint(-1, -1));

    // A PIN: four digits, shown as dots, and given back in ASCII digits whichever digits the
    // keyboard layout typed (the Arabic layouts type ٠…٩). Empty when cancelled.
    static QString askPin(
        const QString &prompt, const QString &title, const QPoint &position = QPoint(-1, -1));

    QString answer() const;

private:
    void takePin();
    static QString run(TextInputDialog &dialog, const QPoint &position);

    QLineEdit *m_edit;
    bool m_pin = false;
};
