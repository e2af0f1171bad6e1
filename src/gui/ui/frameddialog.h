// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;

// The program's own question box: modal, right to left, a navy frame round a lilac plate, its
// title on a navy band over a prompt, a field and a row of buttons. The name prompt, the PIN
// prompt and the teacher's sign-in are made on it; each names its parts for the tests and the
// screen readers.
class FramedDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FramedDialog(const QString &title, QWidget *parent = nullptr);

protected:
    // The title's band, the prompt (read out as the field's name), the field under it, and a
    // button of the row; the first button made is the one Enter presses.
    QLabel *makeHeading(const QString &name);
    QLabel *makePrompt(const QString &name, const QString &text);
    QLineEdit *makeField(const QString &name, QLabel *prompt);
    QPushButton *makeButton(const QString &name, const QString &caption);
    // Lays the parts out from the top, the buttons centred in a row below them.
    void arrange(const QList<QWidget *> &rows, const QList<QPushButton *> &buttons);
    // At position (its top-left corner on the screen), or centred over its parent's window, or
    // over the screen without one.
    void place(const QPoint &position);

    void paintEvent(QPaintEvent *event) override;

private:
    bool m_hasDefault = false;
};
