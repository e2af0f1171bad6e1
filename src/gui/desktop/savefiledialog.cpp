// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savefiledialog.h"

#include "arabickeyboardfilter.h"

#include <QDir>
#include <QFileDialog>

QString SaveFileDialog::ask(QWidget *parent, const QString &title, const QString &suggested,
    const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, title, QDir::home().filePath(suggested), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setProperty(ArabicKeyboardFilter::DesktopLayoutProperty, true);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("المجلد:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("اسم الملف:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("نوع الملف:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("حفظ"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("إلغاء"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
