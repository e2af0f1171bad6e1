// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savefiledialog.h"

#include "arabickeyboardfilter.h"
#include "dialogfitting.h"
#include "filenamedelegate.h"
#include "lefttorighttextstyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

QString SaveFileDialog::ask(QWidget *parent, const QString &title, const QString &suggested,
    const QString &filter, const QString &suffix)
{
    QFileDialog dialog(parent, title, QDir::home().filePath(suggested), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    arrange(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void SaveFileDialog::arrange(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setProperty(ArabicKeyboardFilter::DesktopLayoutProperty, true);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("المجلد:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("اسم الملف:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("نوع الملف:"));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("حفظ"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("إلغاء"));

    // A path or a file name read right to left comes apart ("pdf.13-12-2026-الصف"): the fields
    // that show one read left to right, the text typed in them left as typed.
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        DialogFitting::showLeftToRight(*name);
        // The names the field offers as one is typed are a window of their own, which the keys
        // reach while it shows: it types with the desktop's layout too.
        if (QCompleter *offered = name->completer())
            offered->popup()->setProperty(ArabicKeyboardFilter::DesktopLayoutProperty, true);
    }
    // The folder's path is drawn by the style, in the direction of the painter, which is the
    // program's.
    if (auto *folder = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
        folder->setLayoutDirection(Qt::LeftToRight);
        auto *style = new LeftToRightTextStyle;
        style->setParent(folder);
        folder->setStyle(style);
    }
    for (const char *name : { "listView", "treeView" }) {
        if (auto *view = dialog.findChild<QAbstractItemView *>(QLatin1String(name)))
            view->setItemDelegate(new FileNameDelegate(view));
    }
    // The size, kind and date as wide as they are written; the names take the rest.
    if (auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    DialogFitting::fitButtons(dialog);
}
