// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savefiledialog.h"

#include "arabickeyboardfilter.h"
#include "filenamedelegate.h"
#include "lefttorighttextstyle.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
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
    for (const char *name : { "fileNameEdit", "lookInCombo" }) {
        if (QWidget *field = dialog.findChild<QWidget *>(QLatin1String(name)))
            field->setLayoutDirection(Qt::LeftToRight);
    }
    // The folder's path is drawn by the style, in the direction of the painter, which is the
    // program's.
    if (auto *folder = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"))) {
        auto *style = new LeftToRightTextStyle;
        style->setParent(folder);
        folder->setStyle(style);
    }
    // A line edit lays its text out in the direction of the text's first letter, whatever the
    // widget's; the key a desktop sends for Ctrl+Left Shift, its own way to choose, holds it left
    // to right.
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
        QKeyEvent leftToRight(QEvent::KeyPress, Qt::Key_Direction_L, Qt::NoModifier);
        QCoreApplication::sendEvent(name, &leftToRight);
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
    // The captions alone, centred with room each side: beside the style's icons, right to
    // left, an Arabic caption was set against the button's edge and cut there ("ألغ").
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
        for (QPushButton *button : buttons->findChildren<QPushButton *>()) {
            button->setIcon(QIcon());
            button->setMinimumWidth(
                button->sizeHint().width() + 2 * button->fontMetrics().averageCharWidth());
        }
    }
}
