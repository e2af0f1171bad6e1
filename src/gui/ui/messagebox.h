// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QHash>
#include <QRect>
#include <QStringList>

class QLabel;
class QPushButton;

// The program's own message box: Arabic lines with an OK button, or a question with Yes and No.
// tell() and ask() are the way to use it: each shows a freshly made box over the active window
// and waits for it.
class MessageBox : public QDialog
{
    Q_OBJECT
public:
    enum class Buttons { Ok, YesNo };

    // Shows lines, one under the other, with an OK button.
    static void tell(const QStringList &lines);
    // Shows lines with Yes and No: true for Yes. A box closed without a button answers No.
    static bool ask(const QStringList &lines);

    explicit MessageBox(Buttons buttons, QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    bool answeredYes() const { return m_yesPressed; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static bool showAndWait(Buttons buttons, const QStringList &lines);
    QPushButton *createButton(const QString &name, const QString &caption, const QRect &geometry);
    void fitToPrompt();
    void centreOnScreen();

    QLabel *m_label;
    QHash<QPushButton *, QRect> m_designedButtons;
    QPushButton *m_ok;
    QPushButton *m_yes;
    QPushButton *m_no;
    bool m_yesPressed = false;
};
