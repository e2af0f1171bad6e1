// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dictationspeedscreen.h"

#include "appstate.h"
#include "captionpanel.h"
#include "dictationrecordings.h"
#include "hovercaption.h"
#include "imagehotspot.h"
#include "shrinktofitlabel.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"

// Each tip serves twice: as its hotspot's tooltip and as the hover caption shown at the bottom.
const QString DictationSpeedScreen::SlowTip = QStringLiteral("قراءة صوتية بطيئة");
const QString DictationSpeedScreen::NormalTip = QStringLiteral("قراءة صوتية متوسطة");
const QString DictationSpeedScreen::FastTip = QStringLiteral("قراءة صوتية سريعة");

DictationSpeedScreen::DictationSpeedScreen(Stage &stage)
    : Screen(stage, ScreenId::DictationSpeed, QStringLiteral(":/assets/dictationspeed.svg"))
{
    m_first = new ImageHotspot(QStringLiteral("ImgFirstTestClick"),
        twipsRect(480, 2640, 9150, 1320), QStringLiteral("الاختبار الأول"), this);
    m_second = new ImageHotspot(QStringLiteral("ImgSecondTestClick"),
        twipsRect(480, 4200, 9135, 1425), QStringLiteral("الاختبار الثاني"), this);
    m_third = new ImageHotspot(QStringLiteral("ImgThirdTestClick"),
        twipsRect(480, 5880, 9135, 1320), QStringLiteral("الاختبار الثالث"), this);
    m_exit = new ImageHotspot(QStringLiteral("ImgExitClick"), twipsRect(9120, 7920, 2445, 525),
        QStringLiteral("خروج"), this);

    // The hover text stands at the bottom centre; the design's box held a narrower face, so
    // it is widened about its own middle to take the longest tip.
    QFont hoverFont = Theme::font(Theme::ArabicTransparent, 14.25, true);
    // The middle of the design's box: 4680 + 487 = 5167 twips, so the 4800-wide label spans 2767
    // to 7567.
    const int middle = 4680 + 975 / 2;
    m_hoverText = new ShrinkToFitLabel(
        QStringLiteral("Label1"), twipsRect(middle - 2400, 7920, 4800, 375), hoverFont, this);
    m_hoverText->setAlignment(Qt::AlignCenter);
    m_hoverText->setLayoutDirection(Qt::RightToLeft);
    m_hoverText->setStyleSheet(Theme::captionStyle());
    m_hoverText->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto *tipPanel = new CaptionPanel(QStringLiteral("TipPanel"), QRect(180, 523, 330, 36),
        CaptionPanel::DictationTip, m_hoverText);
    // Each hover caption is set as the label's text and its accessible name alike, so assistive
    // tools read the words shown, and the tip panel is told it too.
    auto *hover = new HoverCaption(
        this,
        [this, tipPanel](const QString &caption) {
            m_hoverText->setCaption(caption);
            m_hoverText->setAccessibleName(caption);
            tipPanel->showFor(caption);
        },
        HoverCaption::OnBackground::Clear);
    // Binds each hotspot to its tip and speed: the first test is slow, the second normal, the
    // third fast.
    const struct
    {
        ImageHotspot *hotspot;
        QString tip;
        QString speed;
    } speeds[] = {
        { m_first, SlowTip, DictationRecordings::Slow },
        { m_second, NormalTip, DictationRecordings::Normal },
        { m_third, FastTip, DictationRecordings::Fast },
    };
    for (const auto &choice : speeds) {
        choice.hotspot->setToolTip(choice.tip);
        hover->watch(choice.hotspot, choice.tip);
        // The speed is captured by value, so each button keeps its own even after the table goes
        // out of scope.
        connect(choice.hotspot, &QAbstractButton::clicked, this,
            [this, speed = choice.speed] { chooseSpeed(speed); });
    }
    // The chosen speed stays as it was.
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::Hub, Stage::Opening::Instead); });
    setExit(m_exit);
}

void DictationSpeedScreen::activate()
{
    // The hand cursor is applied again on every activation, to the exit and all three choices.
    for (QWidget *hotspot : { static_cast<QWidget *>(m_exit), static_cast<QWidget *>(m_first),
             static_cast<QWidget *>(m_second), static_cast<QWidget *>(m_third) })
        stage().applyHandCursor(hotspot);
}

void DictationSpeedScreen::chooseSpeed(const QString &speed)
{
    // The speed is stored in appState before the passage chooser opens, since the dictation screen
    // reads it from there when it looks for its recording.
    appState().dictationSpeed = speed;
    stage().open(ScreenId::PassageChooser, Stage::Opening::Instead);
}
