// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

// Shows a file dialog's names as the system writes them, left to right inside the dialog's
// right-to-left lines, so that "الصف-2026-12-13.pdf" is not shown with its parts reversed. The
// names themselves, which the dialog returns, are left as they are.
class FileNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
