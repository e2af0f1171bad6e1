// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacherpassworddialog.h"

#include "theme.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Public static texts, so that code outside the class can name the same title, prompt and captions
// that the box shows.
const QString TeacherPasswordDialog::Title = QStringLiteral("دخول المعلّم");
const QString TeacherPasswordDialog::Prompt = QStringLiteral("هذا للمعلّم: أدخل كلمة سرّ المعلّم");
const QString TeacherPasswordDialog::OkCaption = QStringLiteral("دخول");
const QString TeacherPasswordDialog::CancelCaption = QStringLiteral("إلغاء");

// The check is moved into m_check, so the box holds its own function for every later try.
TeacherPasswordDialog::TeacherPasswordDialog(Check check, QWidget *parent)
    : FramedDialog(Title, parent)
    , m_check(std::move(check))
{
    setObjectName(QStringLiteral("TeacherPasswordDialog"));
    QLabel *heading = makeHeading(QStringLiteral("TeacherTitle"));
    QLabel *prompt = makePrompt(QStringLiteral("TeacherPrompt"), Prompt);
    m_password = makeField(QStringLiteral("TeacherPassword"), prompt);
    // Password echo mode shows each typed character as a dot.
    m_password->setEchoMode(QLineEdit::Password);

    // Empty and out of the way until a password is refused.
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("TeacherRefusal"));
    m_refusal->setWordWrap(true);
    // In the program's warning colour, so that it is not read as the prompt again.
    m_refusal->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::DarkRed)));
    // Kept hidden so that refusal() gives empty text until tryPassword shows an answer. The label
    // is still passed to arrange below.
    m_refusal->hide();

    QPushButton *ok = makeButton(QStringLiteral("TeacherOk"), OkCaption);
    QPushButton *cancel = makeButton(QStringLiteral("TeacherCancel"), CancelCaption);
    connect(ok, &QPushButton::clicked, this, &TeacherPasswordDialog::tryPassword);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    arrange({ heading, prompt, m_password, m_refusal }, { ok, cancel });
    setTabOrder(m_password, ok);
    setTabOrder(ok, cancel);
    m_password->setFocus();
}

TeacherPasswordDialog::~TeacherPasswordDialog()
{
    // Empties the field before the widgets go, so that nothing typed outlasts the box, including
    // text left in the field when Cancel closed it.
    m_password->clear();
}

QString TeacherPasswordDialog::refusal() const
{
    // isVisibleTo(this) asks whether the label would show along with the dialog, so the last
    // refusal can still be read after exec has returned and the box is hidden.
    return m_refusal->isVisibleTo(this) ? m_refusal->text() : QString();
}

void TeacherPasswordDialog::tryPassword()
{
    // The field is cleared before the check runs, so it is empty whether the password is let in or
    // refused.
    QString password = m_password->text();
    m_password->clear();
    const QString refused = m_check(password);
    // Overwrites the local copy's characters with spaces, keeping its length, before it goes out
    // of scope.
    password.fill(QLatin1Char(' '));
    if (refused.isEmpty()) {
        accept();
        return;
    }
    m_refusal->setText(refused);
    m_refusal->setAccessibleName(refused);
    m_refusal->show();
    // Grows the box to fit the refusal that has just appeared.
    adjustSize();
    m_password->setFocus();
    // Read out at once, as a message box's text is.
    QAccessibleEvent alert(m_refusal, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool TeacherPasswordDialog::ask()
{
    // (-1, -1) is the "no position" value that TextInputDialog also passes, for which ask's
    // contract centres the box.
    place(QPoint(-1, -1));
    // Blocks until tryPassword accepts or Cancel rejects.
    return exec() == QDialog::Accepted;
}
