// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textinputdialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Normalises line breaks for the prompt label. "\r\n" is replaced first, so "a\r\nb" becomes
// "a\nb" and not "a\n\nb". Any lone carriage return left after that becomes a newline.
QString displayedText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(13), QChar(10));
    return text;
}

} // namespace

TextInputDialog::TextInputDialog(
    const QString &prompt, const QString &title, const QString &proposed, QWidget *parent)
    : FramedDialog(title, parent)
{
    setObjectName(QStringLiteral("TextInputDialog"));
    QLabel *heading = makeHeading(QStringLiteral("InputTitle"));
    QLabel *promptLabel = makePrompt(QStringLiteral("InputPrompt"), displayedText(prompt));
    m_edit = makeField(QStringLiteral("InputText"), promptLabel);
    // The proposed text is selected, so the first key typed replaces it whole.
    m_edit->setText(proposed);
    m_edit->selectAll();
    QPushButton *ok = makeButton(QStringLiteral("InputOk"), QStringLiteral("موافق"));
    QPushButton *cancel = makeButton(QStringLiteral("InputCancel"), QStringLiteral("إلغاء"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    arrange({ heading, promptLabel, m_edit }, { ok, cancel });
}

// Outside PIN mode the text is given back as typed. For a PIN, each character's digitValue is
// added to '0'. For example, Arabic-Indic "٤٢" gives 4 and 2, so the result is "42".
QString TextInputDialog::answer() const
{
    const QString typed = m_edit->text();
    if (!m_pin)
        return typed;
    QString digits;
    // This relies on the validator letting in only the three digit ranges. Each character in them
    // has a digitValue from 0 to 9.
    for (const QChar digit : typed)
        digits += QChar(u'0' + digit.digitValue());
    return digits;
}

void TextInputDialog::takePin()
{
    m_pin = true;
    m_edit->setEchoMode(QLineEdit::Password);
    // Four characters at most, the same limit as the validator's {0,4}.
    m_edit->setMaxLength(4);
    m_edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // Western, Arabic-Indic and Persian digits: whichever the layout in use types.
    m_edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]{0,4}")),
        m_edit));
    m_edit->setAlignment(Qt::AlignCenter);
}

QString TextInputDialog::ask(
    const QString &prompt, const QString &title, const QString &proposed, const QPoint &position)
{
    // The active window becomes the parent, so the modal box belongs to whatever window asked.
    TextInputDialog dialog(prompt, title, proposed, QApplication::activeWindow());
    return run(dialog, position);
}

QString TextInputDialog::askPin(const QString &prompt, const QString &title, const QPoint &position)
{
    TextInputDialog dialog(prompt, title, QString(), QApplication::activeWindow());
    // PIN mode must be set after construction and before run shows the box.
    dialog.takePin();
    return run(dialog, position);
}

QString TextInputDialog::run(TextInputDialog &dialog, const QPoint &position)
{
    dialog.place(position);
    // A cancelled box gives empty text, the same as an accepted empty field.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.answer();
}
