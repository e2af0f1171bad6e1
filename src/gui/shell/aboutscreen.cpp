// SPDX-FileCopyrightText: 2026 The Raqim team <team@raqim.example>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutscreen.h"

#include "imagehotspot.h"
#include "stage.h"
#include "theme.h"
#include "twips.h"

#include <QLabel>

AboutScreen::AboutScreen(Stage &stage)
    : Screen(stage, ScreenId::About, QStringLiteral(":/assets/about.svg"))
{
    auto *credits = new QLabel(this);
    credits->setObjectName(QStringLiteral("LblCredits"));
    // The credits box is placed in pixels, while the exit hotspot below is given in twips.
    credits->setGeometry(60, 112, 680, 386);
    credits->setLayoutDirection(Qt::RightToLeft);
    credits->setAlignment(Qt::AlignTop | Qt::AlignRight);
    credits->setWordWrap(true);
    // Rich text makes the HTML from creditsHtml render instead of showing as markup.
    credits->setTextFormat(Qt::RichText);
    credits->setText(creditsHtml());

    // twipsRect turns the hotspot's place, given in twips, into the screen's coordinates.
    m_exit = new ImageHotspot(
        QStringLiteral("Image1"), twipsRect(9120, 7920, 2415, 615), QStringLiteral("خروج"), this);
    // The main menu opens in place of this screen, not on top of it.
    connect(m_exit, &QAbstractButton::clicked, this,
        [this] { this->stage().open(ScreenId::MainMenu, Stage::Opening::Instead); });
    setExit(m_exit);
}

// The hand cursor is set on the exit each time the screen is shown.
void AboutScreen::activate()
{
    stage().applyHandCursor(m_exit);
}

QString AboutScreen::creditsHtml()
{
    // Each paragraph is right-aligned and right-to-left; a Latin name inside one keeps its own
    // left-to-right order.
    const QString credit = QStringLiteral(
        "<p align='right' dir='rtl' style='margin: 0;'>%1، برخصة <span dir='ltr'>%2</span></p>");
    // Each entry pairs a credited work's Arabic name with its licence; the licence goes in a
    // left-to-right span so its Latin letters and numbers keep their order.
    QString credits;
    const QList<QPair<QString, QString>> entries = {
        { QStringLiteral("خطوط Noto العربية"), QStringLiteral("SIL Open Font License 1.1") },
        { QStringLiteral("خط DejaVu Sans"), QStringLiteral("Bitstream Vera License") },
        { QStringLiteral("مكتبة Qt 6"), QStringLiteral("GNU LGPL 3") },
        { QStringLiteral("مكتبة libsndfile"), QStringLiteral("GNU LGPL 2.1") },
        { QStringLiteral("قاعدة البيانات SQLite"), QStringLiteral("Public Domain") },
        { QStringLiteral("محرك النطق eSpeak NG"), QStringLiteral("GNU GPL 3") },
    };
    for (const auto &entry : entries)
        credits += credit.arg(entry.first, entry.second);

    // The two parts are filled separately: the outer div's %1 and %2 take the font and colour, and
    // the body's %1 and %2 take the build's RAQIM_VERSION and the credits list.
    return QStringLiteral("<div dir='rtl' style='font-family: \"%1\"; color: %2;'>")
               .arg(Theme::SimplifiedArabic, Theme::NightBlue.name())
        + QStringLiteral(
            "<p align='right' dir='rtl' style='font-size: 22pt; font-weight: bold; margin: 0;'>"
            "راقم <span style='font-size: 13pt; font-weight: normal;'>الإصدار "
            "<span dir='ltr'>%1</span></span></p>"
            "<p align='right' dir='rtl' style='font-size: 13pt; margin-top: 2px;'>"
            "مدرّب الطباعة العربية باللمس: تعريف بلوحة المفاتيح والأصابع العشرة، أربعة عشر "
            "درسًا، اختبارات اجتياز، إملاء مسموع، لعبة الكلمات المتساقطة، وسجلات المتدربين.</p>"
            "<p align='right' dir='rtl' style='font-size: 14pt; font-weight: bold; margin-top: 6px;"
            " margin-bottom: 2px;'>الشكر والتراخيص</p>"
            "<div style='font-size: 11pt;'>%2</div>"
            "<p align='right' dir='rtl' style='font-size: 11pt; margin-top: 8px;'>"
            "الرسوم والأصوات والنصوص من إعداد فريق راقم.</p>"
            "</div>")
              .arg(QStringLiteral(RAQIM_VERSION), credits);
}
