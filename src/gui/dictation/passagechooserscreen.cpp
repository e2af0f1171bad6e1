// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "passagechooserscreen.h"

#include "appstate.h"
#include "imagehotspot.h"
#include "passagecatalogue.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"

#include <QFontMetrics>
#include <QPushButton>

const QStringList PassageChooserScreen::Captions = PassageCatalogue::captions();

namespace {

constexpr int ButtonWidth = 3000;
constexpr int ButtonHeight = 855;
constexpr int RightColumn = 6120;
constexpr int LeftColumn = 960;
constexpr int FirstRowTop = 2640;
constexpr int RowStep = 1200;
// Room kept inside a button's face around its caption, in pixels.
constexpr int CaptionMargin = 14;

} // namespace

PassageChooserScreen::PassageChooserScreen(Stage &stage)
    : Screen(stage, ScreenId::PassageChooser, QStringLiteral(":/assets/passagechooser.svg"))
{
    static_assert(PassageCatalogue::PassageCount == 8, "one button per passage");
    const QFont font = buttonFont();
    for (int index = 1; index <= PassageCatalogue::PassageCount; ++index) {
        // Odd passages in the right column, even ones in the left, row by row.
        const int left = index % 2 == 1 ? RightColumn : LeftColumn;
        const int top = FirstRowTop + (index - 1) / 2 * RowStep;
        auto *button = new QPushButton(Captions.at(index - 1), this);
        button->setObjectName(QStringLiteral("Command1%1").arg(index));
        button->setGeometry(twipsRect(left, top, ButtonWidth, ButtonHeight));
        button->setFont(font);
        button->setLayoutDirection(Qt::RightToLeft);
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: black;"
                           " border: 2px solid %2; border-radius: 10px; }"
                           "QPushButton:hover { background: rgb(208, 208, 255); }"
                           "QPushButton:pressed { background: rgb(160, 160, 235); }"
                           "QPushButton:focus { border-color: %3; }")
                .arg(Theme::css(Theme::Lilac), Theme::css(Theme::FrameBlue),
                    Theme::css(Theme::DarkRed)));
        connect(button, &QPushButton::clicked, this, [this, index] { choosePassage(index); });
    }

    m_exit = new ImageHotspot(
        QStringLiteral("Image1"), twipsRect(9120, 7920, 2415, 615), QStringLiteral("خروج"), this);
    // The exit carries the hand in its own design.
    m_exit->setCursor(stage.handCursor());
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::Hub, Stage::Opening::Instead); });
    setExit(m_exit);
}

QFont PassageChooserScreen::buttonFont() const
{
    // Bold 24 point, unless the widest caption would then overflow a button in our substitute
    // face, which is wider than the one the buttons were drawn for.
    QFont font(Theme::ArabicTransparent);
    font.setBold(true);
    const int room = twipsToPixels(ButtonWidth) - 2 * CaptionMargin;
    const int height = twipsToPixels(ButtonHeight) - 4;
    for (qreal size = 24; size > 10; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString &caption : Captions)
            widest = std::max(widest, metrics.horizontalAdvance(caption));
        if (widest <= room && metrics.height() <= height)
            break;
    }
    return font;
}

void PassageChooserScreen::choosePassage(int index)
{
    appState().selectedPassage = index;
    stage().open(ScreenId::Dictation, Stage::Opening::Instead);
}
