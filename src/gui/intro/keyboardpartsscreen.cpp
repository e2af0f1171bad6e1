// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardpartsscreen.h"

#include "fullkeyboardview.h"
#include "hoverarea.h"
#include "hovercaption.h"
#include "imagehotspot.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"

#include <QLabel>

// Shows a drawn keyboard whose named parts are described in English and Arabic as the pointer
// moves over them. A static table pairs each part's name with its hover rectangles in twips and
// its two descriptions. The constructor builds the title and caption labels, then the
// FullKeyboardView, then one HoverArea per rectangle, each watched by a HoverCaption. The
// HoverCaption passes a part's name to showPart, which looks that name up in the same table and
// fills in both labels. The Next and Exit buttons open the finger screen or the main menu.
const QString KeyboardPartsScreen::Title = QStringLiteral("أجزاء لوحة المفاتيح");
const QString KeyboardPartsScreen::StartEnglish = QStringLiteral("KeyBoard Parts");

namespace {

// Builds a centred bar label with the theme's caption style and the given text direction, but with
// no text; each caller sets the text itself.
QLabel *barLabel(const QString &name, const QRect &geometry, const QFont &font,
    Qt::LayoutDirection direction, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setLayoutDirection(direction);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(Theme::captionStyle());
    return label;
}

} // namespace

const QVector<KeyboardPartsScreen::KeyPart> &KeyboardPartsScreen::keyParts()
{
    // The table is built once, on the first call. Its names match the `part` field of
    // FullKeyboardView's keys. The order of a part's rectangles sets the index in its area names,
    // not their place on screen: ImgSFK's first rectangle (x 6960) becomes ImgSFK0 although it is
    // the rightmost of the three.
    static const QVector<KeyPart> parts = {
        { QStringLiteral("ImgEsc"), { QRect(3240, 5160, 375, 255) }, QStringLiteral("Esc"),
            QStringLiteral("مفتاح الهروب") },
        { QStringLiteral("ImgSFK"),
            { QRect(6960, 5160, 1215, 255), QRect(3840, 5160, 1335, 255),
                QRect(5400, 5160, 1335, 255) },
            QStringLiteral("Special Function Keys"), QStringLiteral("مفاتيح الوظائف الخاصة") },
        { QStringLiteral("ImgPrintScreen"), { QRect(8400, 5160, 255, 255) },
            QStringLiteral("Print Screen"), QStringLiteral("مفتاح طباعة الشاشة") },
        { QStringLiteral("ImgScrollBar"), { QRect(8760, 5160, 255, 255) },
            QStringLiteral("Scroll Lock"), QStringLiteral("مفتاح تحريك الشاشة") },
        { QStringLiteral("ImgPause"), { QRect(9000, 5160, 375, 255) },
            QStringLiteral("Pause or Break"), QStringLiteral("مفتاح إيقاف الجهاز") },
        { QStringLiteral("ImgIndicatorLeds"), { QRect(9480, 5160, 1335, 255) },
            QStringLiteral("Indicator Leds"), QStringLiteral("لمبات بيانية") },
        { QStringLiteral("ImgTK"),
            { QRect(4080, 5640, 3375, 1095), QRect(3240, 5640, 855, 255),
                QRect(3840, 5880, 255, 495), QRect(7440, 5640, 495, 255),
                QRect(7440, 5880, 255, 255) },
            QStringLiteral("Typing Keys"), QStringLiteral("مجموعة مفاتيح الكتابة") },
        { QStringLiteral("ImgTab"), { QRect(3240, 5880, 495, 255) }, QStringLiteral("Tab"),
            QStringLiteral("مفتاح الجدولة") },
        { QStringLiteral("ImgCapsLock"), { QRect(3360, 6240, 495, 135) },
            QStringLiteral("Caps Lock"), QStringLiteral("مفتاح الحروف الكبيرة") },
        { QStringLiteral("ImgShift"), { QRect(7440, 6480, 735, 255), QRect(3240, 6480, 855, 255) },
            QStringLiteral("Shift"), QStringLiteral("مفتاح العالي") },
        { QStringLiteral("ImgCtrl"), { QRect(7680, 6720, 495, 255), QRect(3240, 6720, 495, 255) },
            QStringLiteral("Ctrl"), QStringLiteral("مفتاح التحكم") },
        { QStringLiteral("ImgAlt"), { QRect(4080, 6720, 495, 255), QRect(6960, 6720, 495, 255) },
            QStringLiteral("Alt"), QStringLiteral("مفتاح التغير") },
        { QStringLiteral("ImgSpaceBar"), { QRect(4560, 6720, 2415, 255) },
            QStringLiteral("Space Bar"), QStringLiteral("مفتاح المسافة") },
        { QStringLiteral("ImgEnter"), { QRect(7800, 5880, 375, 495), QRect(7560, 6120, 255, 255) },
            QStringLiteral("Enter"), QStringLiteral("مفتاح الإدخال") },
        { QStringLiteral("ImgBackSpace"), { QRect(7920, 5640, 255, 255) },
            QStringLiteral("Back Space"), QStringLiteral("مفتاح الإلغاء الخلفي") },
        { QStringLiteral("ImgInsert"), { QRect(8400, 5640, 255, 255) }, QStringLiteral("Insert"),
            QStringLiteral("مفتاح الحشر") },
        { QStringLiteral("ImgHome"), { QRect(8760, 5640, 255, 255) }, QStringLiteral("Home"),
            QStringLiteral("مفتاح بداية السطر") },
        { QStringLiteral("ImgPageUp"), { QRect(9000, 5640, 375, 255) }, QStringLiteral("Page Up"),
            QStringLiteral("مفتاح صفحة لأعلى") },
        { QStringLiteral("ImgDelete"), { QRect(8400, 5880, 255, 255) }, QStringLiteral("Delete"),
            QStringLiteral("مفتاح الإلغاء") },
        { QStringLiteral("ImgEnd"), { QRect(8760, 5880, 255, 255) }, QStringLiteral("End"),
            QStringLiteral("مفتاح نهاية السطر") },
        { QStringLiteral("ImgPageDown"), { QRect(9120, 5880, 255, 255) },
            QStringLiteral("Page Down"), QStringLiteral("مفتاح صفحة لأسفل") },
        { QStringLiteral("ImgUp"), { QRect(8760, 6480, 255, 255) }, QStringLiteral("Arrow Up"),
            QStringLiteral("سهم التحرك لأعلى") },
        { QStringLiteral("ImgLeft"), { QRect(8400, 6720, 255, 255) }, QStringLiteral("Arrow Left"),
            QStringLiteral("سهم التحرك لليسار") },
        { QStringLiteral("ImgDown"), { QRect(8760, 6720, 255, 255) }, QStringLiteral("Arrow Down"),
            QStringLiteral("سهم التحرك لأسفل") },
        { QStringLiteral("ImgRight"), { QRect(9000, 6720, 375, 255) },
            QStringLiteral("Arrow Right"), QStringLiteral("سهم التحرك لليمين") },
        { QStringLiteral("ImgNumLock"), { QRect(9480, 5640, 375, 255) }, QStringLiteral("Num Lock"),
            QStringLiteral("مفتاح منع الأرقام") },
        { QStringLiteral("ImgNP"), { QRect(9840, 5640, 975, 1335), QRect(9480, 5880, 375, 1095) },
            QStringLiteral("Numerical Part"), QStringLiteral("مفاتيح الأرقام الجانبية") },
    };
    // The reference is to a function-local static, so it stays valid for the rest of the program.
    return parts;
}

KeyboardPartsScreen::KeyboardPartsScreen(Stage &stage)
    : Screen(stage, ScreenId::KeyboardParts, QStringLiteral(":/assets/keyboardparts.svg"))
{
    auto *title = barLabel(QStringLiteral("Label2"), QRect(216, 43, 511, 50),
        Theme::font(Theme::ArabicTransparent, 20, true), Qt::RightToLeft, this);
    title->setText(Title);
    m_english = barLabel(QStringLiteral("LblEnglish"), QRect(216, 122, 511, 56),
        Theme::font(Theme::Arial, 20, true), Qt::LeftToRight, this);
    m_english->setText(StartEnglish);
    // Until a part is hovered, the English label shows StartEnglish and this Arabic label stays
    // empty.
    m_arabic = barLabel(QStringLiteral("LblArabic"), QRect(216, 186, 511, 56),
        Theme::font(Theme::ArabicTransparent, 22, true), Qt::RightToLeft, this);

    // The view is created before the hover areas. Later siblings stack above earlier ones, so the
    // areas lie over the drawing, and the view ignores the mouse, so the pointer events reach the
    // areas.
    new FullKeyboardView(this);

    // The parts keep the ordinary pointer: they are named, not pressed.
    auto *names = new HoverCaption(
        this, [this](const QString &part) { showPart(part); }, HoverCaption::OnBackground::Keep);
    for (const KeyPart &part : keyParts()) {
        for (int i = 0; i < part.areas.size(); ++i) {
            const QRect twips = part.areas.at(i);
            // A part with one rectangle keeps its bare name, and one with several gets its index
            // appended. For example, ImgShift's two rectangles become ImgShift0 (x 7440) and
            // ImgShift1 (x 3240).
            auto *area = new HoverArea(
                part.areas.size() == 1 ? part.name : part.name + QString::number(i),
                twipsRect(twips.x(), twips.y(), twips.width(), twips.height()), part.arabic, this);
            area->setAccessibleDescription(part.english);
            // The areas are watched under the part's bare name, without the index. Every area of a
            // part therefore reports the same name, which is the name showPart looks up.
            names->watch(area, part.name);
        }
    }

    // These two buttons sit on the bottom strip: Next at the left (x 480) and Exit at the right (x
    // 9120).
    m_next = new ImageHotspot(
        QStringLiteral("ImgNext"), twipsRect(480, 7920, 2415, 615), QStringLiteral("التالي"), this);
    m_exit = new ImageHotspot(
        QStringLiteral("ImgExit"), twipsRect(9120, 7920, 2535, 615), QStringLiteral("خروج"), this);
    // Next opens the finger screen with Opening::Instead, and Exit opens the main menu the same
    // way.
    connect(m_next, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::Fingers, Stage::Opening::Instead); });
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::MainMenu, Stage::Opening::Instead); });
    // Of the two buttons, only Exit is registered with setExit.
    setExit(m_exit);
}

void KeyboardPartsScreen::activate()
{
    // The hand cursor is applied again on every activation, and only to the two buttons. The hover
    // areas keep the ordinary pointer.
    for (QWidget *button : { m_exit, m_next })
        stage().applyHandCursor(button);
}

void KeyboardPartsScreen::showPart(const QString &name)
{
    // A linear search, where the first entry with a matching name wins. If no entry matches, both
    // labels keep their current text.
    for (const KeyPart &part : keyParts()) {
        if (part.name == name) {
            m_english->setText(part.english);
            m_arabic->setText(part.arabic);
            return;
        }
    }
}
