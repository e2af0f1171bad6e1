// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fingersscreen.h"

#include "hoverarea.h"
#include "hovercaption.h"
#include "imagehotspot.h"
#include "markedlabel.h"
#include "stage.h"
#include "svgimage.h"
#include "theme.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

// The heading's text, which the key bar also shows until a finger area fills it.
const QString FingersScreen::Title = QStringLiteral("أجزاء لوحة المفاتيح");
// The hands picture's box in twips; the finger areas' twip rectangles in fingerSpots lie over its
// fingers.
const QRect FingersScreen::HandsTwips(4470, 4380, 5400, 1515);

namespace {

// Both thumbs strike the space bar.
const QString SpaceBar = QStringLiteral("مسطرة المسافات");

// Styles a centred, bold, right-to-left caption at a pixel geometry. When a label is passed, that
// label is styled instead of a new QLabel, so the key bar can be a MarkedLabel with the same look.
// The styled label is returned either way.
QLabel *caption(const QString &name, const QRect &geometry, const QString &text, qreal pointSize,
    QWidget *parent, QLabel *label = nullptr)
{
    if (!label)
        label = new QLabel(parent);
    label->setText(text);
    label->setObjectName(name);
    label->setGeometry(geometry);
    QFont font = Theme::font(Theme::ArabicTransparent, pointSize, true);
    label->setFont(font);
    label->setLayoutDirection(Qt::RightToLeft);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(Theme::captionStyle());
    return label;
}

// Converts a design rectangle in twips to pixels by passing its corner and size to twipsRect.
QRect pixels(const QRect &twips)
{
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

// Built once, on the first call, and shared by later calls. The order runs from the left little
// finger to the right little finger. The constructor keeps that order in m_fingers, and the arrow
// keys in eventFilter step through it. Both thumbs carry the same space-bar text.
const std::array<FingersScreen::FingerSpot, 10> &FingersScreen::fingerSpots()
{
    static const std::array<FingerSpot, 10> spots = { {
        { Finger::LeftLittle, QStringLiteral("ImgLeftBunsor"), QRect(4920, 5040, 255, 375),
            QStringLiteral("ش ض ئ ذ 1 ! ّ َ ِ ~"), QStringLiteral("خنصر اليد اليسرى") },
        { Finger::LeftRing, QStringLiteral("ImgLeftKunsor"), QRect(5160, 4680, 255, 375),
            QStringLiteral("س ص ء ً ٍ ْ 2 @"), QStringLiteral("بنصر اليد اليسرى") },
        { Finger::LeftMiddle, QStringLiteral("ImgLeftWusta"), QRect(5640, 4560, 135, 495),
            QStringLiteral("ي ث ؤ ُ ] } 3 #"), QStringLiteral("وسطى اليد اليسرى") },
        { Finger::LeftIndex, QStringLiteral("ImgLeftSubbaba"), QRect(6120, 4560, 135, 615),
            QStringLiteral("ب ل ف ق ر لا 4 5 $ % ٌ لإ { [ لآ لأ أ"),
            QStringLiteral("سبابة اليد اليسرى") },
        { Finger::LeftThumb, QStringLiteral("ImgLeftIbham"), QRect(6480, 5400, 255, 255), SpaceBar,
            QStringLiteral("إبهام اليد اليسرى") },
        { Finger::RightThumb, QStringLiteral("ImgRightIbham"), QRect(7440, 5400, 255, 255),
            SpaceBar, QStringLiteral("إبهام اليد اليمنى") },
        { Finger::RightIndex, QStringLiteral("ImgRightSubbaba"), QRect(7920, 4560, 255, 735),
            QStringLiteral("ت ا ع غ ة ى 7 6 ـ أ ‘ إ ، آ & _"),
            QStringLiteral("سبابة اليد اليمنى") },
        { Finger::RightMiddle, QStringLiteral("ImgRightWusta"), QRect(8400, 4440, 255, 735),
            QStringLiteral(", و ن ، 8 * ÷ ه"), QStringLiteral("وسطى اليد اليمنى") },
        { Finger::RightRing, QStringLiteral("ImgRightKunsor"), QRect(8880, 4680, 255, 375),
            QStringLiteral(". / × ) ز م خ 9"), QStringLiteral("بنصر اليد اليمنى") },
        { Finger::RightLittle, QStringLiteral("ImgRightBunsor"), QRect(9000, 5040, 375, 495),
            QStringLiteral("ك ط ظ د ج ح . \\ = - | + _ > < ؛ : ؟"),
            QStringLiteral("خنصر اليد اليمنى") },
    } };
    return spots;
}

FingersScreen::FingersScreen(Stage &stage)
    : Screen(stage, ScreenId::Fingers, QStringLiteral(":/assets/fingers.svg"))
{
    // The two bars are wider than the labels were designed, for the longest key list to fit
    // in a legible size; they keep their middle.
    caption(QStringLiteral("Label12"),
        pixels(QRect(5640, 1230, 2685, 480)).adjusted(-150, 0, 150, 0), Title, 16, this);
    // The key bar starts on the title. It is a MarkedLabel so that the marks in a finger's key
    // list are drawn visibly.
    m_keys = caption(QStringLiteral("LblArabic"),
        pixels(QRect(5640, 2370, 2685, 480)).adjusted(-150, 0, 150, 0), Title, 16, this,
        new MarkedLabel(this));
    caption(QStringLiteral("Label20"), pixels(QRect(5265, 3960, 645, 480)), QStringLiteral("يسار"),
        13, this);
    caption(QStringLiteral("Label21"), pixels(QRect(8160, 3960, 615, 480)), QStringLiteral("يمين"),
        13, this);

    // The hands of the typing screens, placed so that each finger lies under its area below.
    auto *hands = new SvgImage(
        QStringLiteral("ImgHands"), QStringLiteral(":/assets/hands.svg"), pixels(HandsTwips), this);
    // The picture lets mouse events through to the widgets beneath it.
    hands->setAttribute(Qt::WA_TransparentForMouseEvents);
    hands->setAccessibleName(QStringLiteral("اليدان"));

    // A list names marks on their own (shadda, fatha …); the label draws each on a dotted
    // circle, as on the key caps, or it would sit unseen on the space before it.
    auto *keys = new HoverCaption(
        this, [this](const QString &text) { m_keys->setText(text); },
        HoverCaption::OnBackground::Keep);
    // m_fingers[i] holds the area built from fingerSpots()[i], so the two arrays share one index.
    for (size_t i = 0; i < fingerSpots().size(); ++i) {
        const FingerSpot &spot = fingerSpots()[i];
        auto *area = new HoverArea(spot.name, pixels(spot.area), spot.fingerName, this);
        // Through the lambda above, the HoverCaption writes this spot's key list into m_keys.
        keys->watch(area, spot.keys);
        // Read with the finger's name, as shown with it.
        area->setAccessibleDescription(spot.keys);
        // The screen sees this area's key presses first, so eventFilter can move focus between the
        // fingers with the arrow keys.
        area->installEventFilter(this);
        m_fingers[i] = area;
    }

    // Exit leads back to the main menu.
    m_exit = new ImageHotspot(
        QStringLiteral("ImgExit"), twipsRect(360, 7920, 2415, 495), QStringLiteral("خروج"), this);
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::MainMenu, Stage::Opening::Instead); });
    setExit(m_exit);
}

// Handles only key presses on one of the finger areas; every other event, and any other key, goes
// on to Screen's filter.
bool FingersScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return Screen::eventFilter(watched, event);
    const auto at = std::find(m_fingers.cbegin(), m_fingers.cend(), watched);
    if (at == m_fingers.cend())
        return Screen::eventFilter(watched, event);
    // The spots run from the left hand's little finger to the right hand's.
    int step = 0;
    // Right and Down move toward the right hand's little finger; Left and Up move toward the left
    // hand's.
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    default:
        return Screen::eventFilter(watched, event);
    }
    const int count = int(m_fingers.size());
    const int index = int(at - m_fingers.cbegin());
    // Adding count before the modulo keeps the index from going negative, so focus wraps at both
    // ends. With ten areas, Left on index 0 gives (0 - 1 + 10) % 10 = 9, the right little finger,
    // and Right on 9 gives (9 + 1 + 10) % 10 = 0.
    m_fingers[size_t((index + step + count) % count)]->setFocus(Qt::TabFocusReason);
    // True consumes the arrow key, so the area does not handle it as well.
    return true;
}

// Gives the exit and each finger area the stage's hand cursor.
void FingersScreen::activate()
{
    stage().applyHandCursor(m_exit);
    for (QWidget *finger : m_fingers)
        stage().applyHandCursor(finger);
}
