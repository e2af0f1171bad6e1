// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers every modal dialog that opens while it lives: types the queued answers into text
// dialogs (an empty answer cancels), presses OK on message boxes and the queued answer on Yes/No
// boxes ("no" when none is left), keeping their prompts (and, for the platform's message boxes,
// their titles).
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(QStringList typedAnswers = {})
        : m_typed(std::move(typedAnswers))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::answer);
        m_timer.start(0);
    }

    QStringList messages;
    QStringList inputTitles;
    QList<QPoint> inputPositions;
    // "yes" or "no" for the Yes/No boxes, in the order they come.
    QStringList yesNoAnswers;
    // Called with each message while its box is still open, before it is answered.
    std::function<void(const QString &)> onMessage;
    QStringList messageTitles;

private:
    void answer()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible())
            return;
        if (auto *input = dialog->findChild<QLineEdit *>(QStringLiteral("InputText"))) {
            inputTitles << dialog->windowTitle();
            inputPositions << dialog->pos();
            const QString typed = m_typed.isEmpty() ? QString() : m_typed.takeFirst();
            input->setText(typed);
            const char *button = typed.isEmpty() ? "InputCancel" : "InputOk";
            dialog->findChild<QPushButton *>(QLatin1String(button))->click();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            messages << box->text();
            messageTitles << box->windowTitle();
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label1"))) {
            messages << label->text();
            if (onMessage)
                onMessage(label->text());
        }
        auto *yes = dialog->findChild<QPushButton *>(QStringLiteral("cmdyes"));
        if (yes && yes->isVisible()) {
            const bool agreed = !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst() == "yes";
            dialog->findChild<QPushButton *>(QLatin1String(agreed ? "cmdyes" : "cmdno"))->click();
            return;
        }
        if (auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("cmdok")))
            ok->click();
    }

    QStringList m_typed;
    QTimer m_timer;
};
