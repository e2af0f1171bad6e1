// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "teacherpassworddialog.h"

#include "theme.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

const QString TeacherPasswordDialog::Title = QStringLiteral("دخول المعلّم");
const QString TeacherPasswordDialog::Prompt = QStringLiteral("هذا للمعلّم: أدخل كلمة سرّ المعلّم");
const QString TeacherPasswordDialog::OkCaption = QStringLiteral("دخول");
const QString TeacherPasswordDialog::CancelCaption = QStringLiteral("إلغاء");

TeacherPasswordDialog::TeacherPasswordDialog(Check check, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_check(std::move(check))
{
    setObjectName(QStringLiteral("TeacherPasswordDialog"));
    setWindowTitle(Title);
    setAccessibleName(Title);
    setModal(true);
    setLayoutDirection(Qt::RightToLeft);
    setFixedWidth(440);
    setFont(Theme::font(Theme::ArabicTransparent, 13, true));

    auto *heading = new QLabel(Title, this);
    heading->setObjectName(QStringLiteral("TeacherTitle"));
    heading->setAccessibleName(Title);
    heading->setStyleSheet(
        QStringLiteral("color: white; background: %1; padding: 4px 10px; border-radius: 6px;")
            .arg(Theme::css(Theme::Navy)));

    auto *prompt = new QLabel(Prompt, this);
    prompt->setObjectName(QStringLiteral("TeacherPrompt"));
    prompt->setAccessibleName(Prompt);
    prompt->setWordWrap(true);
    prompt->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::Navy)));

    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("TeacherPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setAccessibleName(Prompt);
    prompt->setBuddy(m_password);
    m_password->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    m_password->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black;"
                                             " border: 2px solid %1; border-radius: 5px;"
                                             " padding: 3px 6px; }")
                                  .arg(Theme::css(Theme::Navy)));

    // Empty and out of the way until a password is refused.
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("TeacherRefusal"));
    m_refusal->setWordWrap(true);
    // In the program's warning colour, so that it is not read as the prompt again.
    m_refusal->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::DarkRed)));
    m_refusal->hide();

    const QString buttonStyle = Theme::dialogButtonStyle();
    auto *ok = new QPushButton(OkCaption, this);
    ok->setObjectName(QStringLiteral("TeacherOk"));
    ok->setAccessibleName(OkCaption);
    ok->setDefault(true);
    ok->setStyleSheet(buttonStyle);
    auto *cancel = new QPushButton(CancelCaption, this);
    cancel->setObjectName(QStringLiteral("TeacherCancel"));
    cancel->setAccessibleName(CancelCaption);
    cancel->setStyleSheet(buttonStyle);
    connect(ok, &QPushButton::clicked, this, &TeacherPasswordDialog::tryPassword);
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
    layout->addWidget(prompt);
    layout->addWidget(m_password);
    layout->addWidget(m_refusal);
    layout->addLayout(buttons);
    setTabOrder(m_password, ok);
    setTabOrder(ok, cancel);
    m_password->setFocus();
}

TeacherPasswordDialog::~TeacherPasswordDialog()
{
    m_password->clear();
}

QString TeacherPasswordDialog::refusal() const
{
    return m_refusal->isVisibleTo(this) ? m_refusal->text() : QString();
}

void TeacherPasswordDialog::tryPassword()
{
    QString password = m_password->text();
    m_password->clear();
    const QString refused = m_check(password);
    password.fill(QLatin1Char(' '));
    if (refused.isEmpty()) {
        accept();
        return;
    }
    m_refusal->setText(refused);
    m_refusal->setAccessibleName(refused);
    m_refusal->show();
    adjustSize();
    m_password->setFocus();
    // Read out at once, as a message box's text is.
    QAccessibleEvent alert(m_refusal, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void TeacherPasswordDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Theme::Navy);
    painter.setPen(QPen(Theme::Navy, 3));
    painter.setBrush(Theme::Lilac);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
}

bool TeacherPasswordDialog::ask()
{
    adjustSize();
    const QWidget *anchor = parentWidget();
    const QRect area = anchor ? anchor->window()->frameGeometry()
                              : (screen() ? screen()->geometry() : QRect(0, 0, 800, 600));
    move(area.center() - rect().center());
    return exec() == QDialog::Accepted;
}
