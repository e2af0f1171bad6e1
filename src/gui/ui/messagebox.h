#pragma once

#include "messageboxanswer.h"

#include <QDialog>
#include <QHash>
#include <QRect>

class QLabel;
class QPushButton;

// The program's own message box: an Arabic prompt with an OK button, or Yes and No.
// Each message gets a freshly created box; ask() is the way to use it.
class MessageBox : public QDialog
{
    Q_OBJECT
public:
    explicit MessageBox(QWidget *parent = nullptr);

    // Shows prompt in a modal box over the active window and waits. The style "YesNo" gives
    // Yes and No buttons, any other an OK button.
    static MessageBoxAnswer ask(const QString &prompt, const QString &style);

    void setPrompt(const QString &prompt);
    void showButtonsFor(const QString &style);
    MessageBoxAnswer answer() const { return m_answer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *createButton(const QString &name, const QString &caption, const QRect &geometry);
    void fitToPrompt();
    void centreOnScreen();

    QLabel *m_label;
    QHash<QPushButton *, QRect> m_designedButtons;
    QPushButton *m_ok;
    QPushButton *m_yes;
    QPushButton *m_no;
    MessageBoxAnswer m_answer = MessageBoxAnswer::None;
};
