// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frameddialog.h"

#include "theme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FramedDialog::FramedDialog(const QString &title, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // An empty title falls back to the application's display name, and the heading and the
    // accessible name then take that name from windowTitle().
    setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    setAccessibleName(windowTitle());
    setModal(true);
    setLayoutDirection(Qt::RightToLeft);
    // Only the width is fixed; place() sets the height later from the layout through adjustSize().
    setFixedWidth(440);
    setFont(Theme::font(Theme::ArabicTransparent, 13, true));
}

QLabel *FramedDialog::makeHeading(const QString &name)
{
    // The heading copies the title as it stands when it is made; a later setWindowTitle does not
    // change it.
    auto *heading = new QLabel(windowTitle(), this);
    heading->setObjectName(name);
    heading->setAccessibleName(windowTitle());
    heading->setStyleSheet(
        QStringLiteral("color: white; background: %1; padding: 4px 10px; border-radius: 6px;")
            .arg(Theme::css(Theme::Navy)));
    return heading;
}

QLabel *FramedDialog::makePrompt(const QString &name, const QString &text)
{
    auto *prompt = new QLabel(text, this);
    prompt->setObjectName(name);
    prompt->setAccessibleName(text);
    prompt->setWordWrap(true);
    prompt->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::Navy)));
    return prompt;
}

QLineEdit *FramedDialog::makeField(const QString &name, QLabel *prompt)
{
    auto *field = new QLineEdit(this);
    field->setObjectName(name);
    // The field is read out by its prompt.
    field->setAccessibleName(prompt->text());
    // As the prompt's buddy, the field takes the focus when the prompt's shortcut letter, if it
    // has one, is pressed.
    prompt->setBuddy(field);
    // Answers are read from the right, like the prompt, whatever script they are typed in.
    field->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black;"
                                        " border: 2px solid %1; border-radius: 5px;"
                                        " padding: 3px 6px; }")
                             .arg(Theme::css(Theme::Navy)));
    // Each field made takes the focus in turn, so the last one made is focused when the dialog
    // opens.
    field->setFocus();
    return field;
}

QPushButton *FramedDialog::makeButton(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    button->setStyleSheet(Theme::dialogButtonStyle());
    // Only the first button made becomes the default; every later one is made with
    // setDefault(false).
    button->setDefault(!m_hasDefault);
    m_hasDefault = true;
    return button;
}

void FramedDialog::arrange(const QList<QWidget *> &rows, const QList<QPushButton *> &buttons)
{
    auto *buttonRow = new QHBoxLayout;
    // Stretches before and after the buttons centre the row.
    buttonRow->addStretch();
    for (QPushButton *button : buttons)
        buttonRow->addWidget(button);
    buttonRow->addStretch();

    // Passing this installs the layout on the dialog itself; the rows go in from the top in the
    // order given, with the button row last.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 16);
    layout->setSpacing(10);
    for (QWidget *row : rows)
        layout->addWidget(row);
    layout->addLayout(buttonRow);
}

void FramedDialog::place(const QPoint &position)
{
    // Sizing comes first, so that rect() holds the laid-out height before the dialog is centred.
    adjustSize();
    // A negative x or y, such as QPoint(-1, -1), means no position was given.
    if (position.x() >= 0 && position.y() >= 0) {
        move(position);
        return;
    }
    const QWidget *anchor = parentWidget();
    // Centres over the parent's top-level window; without a parent it uses the dialog's screen,
    // and 800 x 600 when it has no screen.
    const QRect area = anchor ? anchor->window()->frameGeometry()
                              : (screen() ? screen()->geometry() : QRect(0, 0, 800, 600));
    // For example, with an area of (0, 0, 800, 600) the centre is (399, 299); a 440 x 200 dialog
    // has its centre at (219, 99), so it moves to (180, 200).
    move(area.center() - rect().center());
}

void FramedDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole rectangle is filled navy first, so the corners outside the rounded plate are navy
    // too.
    painter.fillRect(rect(), Theme::Navy);
    painter.setPen(QPen(Theme::Navy, 3));
    painter.setBrush(Theme::Lilac);
    // The 2-pixel inset keeps the 3-pixel pen, which straddles the outline, inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 10, 10);
}
