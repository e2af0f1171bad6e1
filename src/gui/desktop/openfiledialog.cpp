// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "openfiledialog.h"

#include "dialogfitting.h"
#include "savefiledialog.h"

#include <QDir>
#include <QFileDialog>

QString OpenFileDialog::ask(QWidget *parent, const QString &title, const QString &filter)
{
    QFileDialog dialog(parent, title, QDir::homePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    SaveFileDialog::arrange(dialog);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("فتح"));
    // The caption changed after the buttons were fitted to theirs.
    DialogFitting::fitButtons(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
