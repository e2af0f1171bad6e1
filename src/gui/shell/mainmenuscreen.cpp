// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mainmenuscreen.h"

#include "appstate.h"
#include "imagehotspot.h"
#include "messagebox.h"
#include "stage.h"
#include "svgpicture.h"
#include "targetspeed.h"
#include "textinputdialog.h"
#include "twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

// keyPressEvent compares this with the whole typed buffer, not with its last letters.
const QString MainMenuScreen::HiddenKeySequence = QStringLiteral("برنامجراقم");
const QString MainMenuScreen::SpeedPrompt
    = QStringLiteral("أدخل عدد الحروف التي تريد طباعتها لكل دقيقة") + QStringLiteral("\r\n\r\n")
    + QStringLiteral("تتكون الكلمة في المتوسط من أربع أحرف");
const QString MainMenuScreen::SpeedRefusal = QStringLiteral("أدخل عدد حروف أكبر من 99 حرف");

MainMenuScreen::MainMenuScreen(Stage &stage)
    : Screen(stage, ScreenId::MainMenu, QStringLiteral(":/assets/mainmenu.svg"))
{
    // Each hotspot is placed in twips; a click opens the section named by its caption.
    m_arabic = new ImageHotspot(QStringLiteral("ImgArabicClick"), twipsRect(2040, 2400, 6135, 1095),
        QStringLiteral("اللغة العربية"), this);
    m_basic = new ImageHotspot(QStringLiteral("ImgBasicClick"), twipsRect(2040, 3720, 6090, 1080),
        QStringLiteral("أساسيات لوحة المفاتيح"), this);
    m_about = new ImageHotspot(QStringLiteral("ImgAboutClick"), twipsRect(2040, 4920, 6045, 1080),
        QStringLiteral("حول البرنامج"), this);
    m_product = new ImageHotspot(QStringLiteral("ImgProductClick"),
        twipsRect(2040, 6240, 6060, 1095), QStringLiteral("إصداراتنا"), this);
    m_settings = new ImageHotspot(QStringLiteral("ImgSettingsClick"),
        twipsRect(2040, 7560, 6060, 1080), QStringLiteral("الإعدادات"), this);
    m_exit = new ImageHotspot(QStringLiteral("ImgExitClick"), twipsRect(9120, 7920, 2475, 600),
        QStringLiteral("خروج"), this);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image2"));
    picture->setGeometry(twipsRect(5370, 8805, 30, 45));
    // Scaled contents stretch the picture rendered on demand to fill this small label.
    picture->setScaledContents(true);
    // Its picture is rendered when it shows: the first frame of a run has no use for it.
    picture->setAccessibleName(QStringLiteral("صورة"));
    picture->hide();
    m_hiddenPicture = picture;

    connect(m_arabic, &QAbstractButton::clicked, this, &MainMenuScreen::openArabicSection);
    connect(m_basic, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::KeyboardParts, Stage::Opening::Instead); });
    connect(m_about, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::About, Stage::Opening::Instead); });
    connect(m_product, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::Product, Stage::Opening::Instead); });
    connect(m_settings, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::Settings, Stage::Opening::Instead); });
    // Unlike the other buttons, exit opens no screen and ends the application with status 0.
    connect(m_exit, &QAbstractButton::clicked, qApp, [] { QApplication::exit(0); });
    setExit(m_exit);
}

Startup::Result MainMenuScreen::load()
{
    // Hands the shared application state, program folder and start-up hooks to the start-up
    // routine and returns its result unchanged.
    return Startup::run(appState(), stage().programFolder(), stage().startupHooks());
}

void MainMenuScreen::activate()
{
    // The hand cursor is applied again each time the menu becomes active.
    for (QWidget *hotspot : { m_exit, m_about, m_arabic, m_basic, m_product, m_settings })
        stage().applyHandCursor(hotspot);
}

void MainMenuScreen::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Keys that produce no text, such as arrows or Tab, go to the base screen's handling and are
    // never added to the buffer.
    if (text.isEmpty()) {
        Screen::keyPressEvent(event);
        return;
    }
    QString &buffer = appState().keyBuffer;
    // The buffer lives in the application state and only grows here, so it equals the sequence
    // only if nothing else was typed before it.
    buffer += text;
    if (buffer == HiddenKeySequence) {
        // The picture is rendered on the first match only; later matches just show it again.
        if (m_hiddenPicture->pixmap().isNull())
            m_hiddenPicture->setPixmap(SvgPicture::pixmap(
                QStringLiteral(":/assets/hidden_photo.svg"), QSize(30, 45), 2.0));
        m_hiddenPicture->show();
    }
}

void MainMenuScreen::openArabicSection()
{
    // The prompt starts with the default target speed filled in.
    acceptSpeedAnswer(TextInputDialog::ask(SpeedPrompt, QString(), TargetSpeed::DefaultAnswer));
}

void MainMenuScreen::acceptSpeedAnswer(const QString &answer)
{
    // The answer is stored whether or not it is acceptable; only an acceptable one opens sign-in
    // in place of the menu.
    appState().targetLettersPerMinute = answer;
    if (TargetSpeed::isAcceptable(answer)) {
        stage().open(ScreenId::SignIn, Stage::Opening::Instead);
        return;
    }
    // A refused answer leaves the menu open and shows why.
    MessageBox::tell({ SpeedRefusal });
}
