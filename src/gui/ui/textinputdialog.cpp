// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textinputdialog.h"

#include "theme.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QString displayedText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(13), QChar(10));
    return text;
}

} // namespace

TextInputDialog::TextInputDialog(
    const QString &prompt, const QString &title, const QString &proposed, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("TextInputDialog"));
    setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    setModal(true);
    setLayoutDirection(Qt::RightToLeft);
    setFixedWidth(440);

    QFont font = Theme::font(Theme::ArabicTransparent, 13, true);
    setFont(font);

    auto *heading = new QLabel(windowTitle(), this);
    heading->setObjectName(QStringLiteral("InputTitle"));
    heading->setStyleSheet(
        QStringLiteral("color: white; background: %1; padding: 4px 10px; border-radius: 6px;")
            .arg(Theme::css(Theme::Navy)));

    auto *promptLabel = new QLabel(displayedText(prompt), this);
    promptLabel->setObjectName(QStringLiteral("InputPrompt"));
    promptLabel->setWordWrap(true);
    promptLabel->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::Navy)));

    auto *edit = new QLineEdit(proposed, this);
    edit->setObjectName(QStringLiteral("InputText"));
    edit->selectAll();
    // The field is read out by its prompt.
    promptLabel->setBuddy(edit);
    // Answers are read from the right, like the prompt, whatever script they are typed in.
    edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black;"
                                       " border: 2px solid %1; border-radius: 5px;"
                                       " padding: 3px 6px; }")
                            .arg(Theme::css(Theme::Navy)));

    const QString buttonStyle = Theme::dialogButtonStyle();
    auto *ok = new QPushButton(QStringLiteral("موافق"), this);
    ok->setObjectName(QStringLiteral("InputOk"));
    ok->setDefault(true);
    ok->setStyleSheet(buttonStyle);
    auto *cancel = new QPushButton(QStringLiteral("إلغاء"), this);
    cancel->setObjectName(QStringLiteral("InputCancel"));
    cancel->setStyleSheet(buttonStyle);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 16);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(promptLabel);
    layout->addWidget(edit);
    layout->addLayout(buttons);
    edit->setFocus();
}

QString TextInputDialog::answer() const
{
    const QString typed = findChild<QLineEdit *>(QStringLiteral("InputText"))->text();
    if (!m_pin)
        return typed;
    QString digits;
    for (const QChar digit : typed)
        digits += QChar(u'0' + digit.digitValue());
    return digits;
}

void TextInputDialog::takePin()
{
    m_pin = true;
    auto *edit = findChild<QLineEdit *>(QStringLiteral("InputText"));
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(4);
    edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    // Western, Arabic-Indic and Persian digits: whichever the layout in use types.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9\\x{0660}-\\x{0669}\\x{06F0}-\\x{06F9}]{0,4}")),
        edit));
    edit->setAlignment(Qt::AlignCenter);
}

void TextInputDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Theme::Navy);
    painter.setPen(QPen(Theme::Navy, 3));
    painter.setBrush(Theme::Lilac);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
}

QString TextInputDialog::ask(
    const QString &prompt, const QString &title, const QString &proposed, const QPoint &position)
{
    TextInputDialog dialog(prompt, title, proposed, QApplication::activeWindow());
    return run(dialog, position);
}

QString TextInputDialog::askPin(const QString &prompt, const QString &title, const QPoint &position)
{
    TextInputDialog dialog(prompt, title, QString(), QApplication::activeWindow());
    dialog.takePin();
    return run(dialog, position);
}

QString TextInputDialog::run(TextInputDialog &dialog, const QPoint &position)
{
    dialog.adjustSize();
    if (position.x() >= 0 && position.y() >= 0) {
        dialog.move(position);
    } else {
        const QWidget *anchor = dialog.parentWidget();
        const QRect area = anchor ? anchor->window()->frameGeometry() : dialog.screen()->geometry();
        dialog.move(area.center() - dialog.rect().center());
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.answer();
}
