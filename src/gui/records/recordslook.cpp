// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordslook.h"

#include "theme.h"

#include <QLabel>

// The heading face is Theme::MudirMT at a size set in pixels rather than points, always bold.
QFont RecordsLook::headingFont(int pixelSize)
{
    QFont font(Theme::MudirMT);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// The label is placed by absolute geometry, not a layout, and belongs to parent through the QLabel
// constructor; its font is always the 14-pixel heading face.
QLabel *RecordsLook::caption(
    const QString &name, const QString &text, const QRect &place, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(headingFont(14));
    label->setLayoutDirection(Qt::RightToLeft);
    // AlignAbsolute keeps AlignRight on the right edge; under RightToLeft without it, Qt would
    // mirror AlignRight to the left edge.
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    label->setStyleSheet(Theme::captionStyle());
    // The accessible name is fixed to the text given here; a later setText leaves it as it is.
    label->setAccessibleName(text);
    return label;
}

// widget is the selector (a class name such as QLineEdit) put in as %1 in three rules: the normal
// look, a 3px focus ring, and the disabled grey. It must be a Latin-1 string, as QLatin1String
// reads it.
QString RecordsLook::fieldStyle(const char *widget)
{
    return QStringLiteral("%1 { background: white; color: %2; border: 1.5px solid %3;"
                          " border-radius: 6px; padding: 0 6px; }"
                          "%1:focus { border: 3px solid %4; }"
                          "%1:disabled { background: #E4E4F4; color: %5; }")
        .arg(QLatin1String(widget), Theme::css(Theme::Navy), Theme::css(Theme::SoftFrame),
            Theme::css(Theme::FocusRing), Theme::css(Theme::QuietInk));
}

QString RecordsLook::viewStyle(const char *widget)
{
    // The selector is %7, the last argument, while %1 (Navy) is reused as text, selection text and
    // the header gradient's end. The header and scroll bar rules carry no selector, so they reach
    // every header and vertical scroll bar the sheet applies to. The add-line and sub-line height
    // of 0 removes the arrow buttons.
    return QStringLiteral(
        "%7 { background: white; alternate-background-color: #F1F1FF; color: %1;"
        " border: 1.5px solid %2; border-radius: 4px; selection-background-color: %3;"
        " selection-color: %1; }"
        "%7:focus { border: 3px solid %4; }"
        "QHeaderView::section { color: white; border: none; border-left: 1px solid %5;"
        " padding: 0 2px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %6,"
        " stop:1 %1); }"
        "QScrollBar:vertical { background: #ECECFF; width: 12px; margin: 0; }"
        "QScrollBar::handle:vertical { background: %3; border: 1px solid %2;"
        " border-radius: 4px; min-height: 32px; margin: 1px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }")
        .arg(Theme::css(Theme::Navy), Theme::css(Theme::SoftFrame), Theme::css(Theme::Lilac),
            Theme::css(Theme::FocusRing), Theme::css(Theme::NavyEdge), Theme::css(Theme::NavyShine),
            QLatin1String(widget));
}
